#pragma once

#include "core/request.hpp"
#include "scenes/battle/arena/lobby_rules.hpp"

namespace torva::battle {

/// Files the promotion rewards that come with the reply.
void requestArenaLobby(Owner owner, const ArenaGrade& grade, OnReply onReply);
void requestArenaRefill(Owner owner, const ArenaGrade& grade, OnReply onReply);

} // namespace torva::battle
