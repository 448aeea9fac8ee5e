#pragma once

#include "scenes/battle/view/battle_hold.hpp"

/// The tutorial's part in its two battles.
namespace torva::battle {

/// At the first turn of a wave, lets the navigator speak while the battle is held.
void guideTurn(Owner owner, int turnNo, BattleHold& hold);

/// Moves the tutorial past the battle that it was waiting for, won or lost.
void completeTutorialBattle();

} // namespace torva::battle
