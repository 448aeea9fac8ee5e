#pragma once

#include "platform/owner.hpp"

#include <string>
#include <vector>

namespace torva::battle {

/// The tag of every tween that stands still while the battle is held.
inline const std::string battleTag = "battle";

/// Holds the battle for as long as anything asks for it: the pause dialog, a detail window, a boss's fall, the
/// tutorial. None of them can release it under another.
class BattleHold {
public:
    /// Holds from now until that owner has gone.
    void keepWhile(Owner holder);
    /// Once a frame: catches the tweens begun since the hold did, or lets all go.
    void update();

private:
    std::vector<Owner> holders_;
};

/// Runs the action on the first frame on which the battle is not held.
void whenReleased(Owner owner, Action action);

} // namespace torva::battle
