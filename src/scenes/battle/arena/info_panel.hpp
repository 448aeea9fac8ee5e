#pragma once

#include "platform/node.hpp"
#include "scenes/battle/arena/lobby_rules.hpp"

namespace torva::battle {

/// The player's standing in the grade, around the panel's origin. `addRate` is what the last battle has brought.
void drawArenaInfo(Group panel, const ArenaLobby& lobby, const Record& addRate);

/// The panel's two ways to the other grade.
void addGradeSwitches(Group panel, const ArenaLobby& lobby);

} // namespace torva::battle
