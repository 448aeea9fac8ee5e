#pragma once

#include "localserver/player/player.hpp"

namespace torva::server {

/// The earlier generation's units by `pid`, as stored and as the client reads them. An account gets one of each row
/// of `roles` when they are first asked for.
[[nodiscard]] Record partnersOf(Player& player);

} // namespace torva::server
