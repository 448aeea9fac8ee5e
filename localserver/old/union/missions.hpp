#pragma once

#include "base/record.hpp"
#include "localserver/frame/forward.hpp"

namespace torva::server::old {

/// Adds the union's mission state, the ranking bonuses and the mission texts to a union information reply.
void addMissionState(Call& call, Record document, Record& reply);

} // namespace torva::server::old
