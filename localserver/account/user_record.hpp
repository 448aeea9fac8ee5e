#pragma once

#include "base/record.hpp"

namespace torva::server {

class Player;

/// All that the client keeps of a player, with the fields that the features add.
[[nodiscard]] Record userRecord(Player& player);

} // namespace torva::server
