#pragma once

#include "scenes/battle/arena/lobby_rules.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva::battle {

/// Shows the attempts that are left and starts a battle; with none left it sells new ones. It belongs to its group.
class ArenaSortieButton {
public:
    ArenaSortieButton(Group root, const ArenaLobby& lobby);

private:
    void showAttempts(int attempts);
    void offerRefill();
    void pickTeam() const;

    Group root_;
    ArenaGrade grade_;
    int refillCost_;
    Image go_;
    Image reset_;
    Text count_;
    bool refills_ = false;
};

} // namespace torva::battle
