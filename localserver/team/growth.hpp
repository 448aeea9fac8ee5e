#pragma once

#include "localserver/frame/registry.hpp"

namespace torva::server {

/// A unit's detail, its levels, ranks, updates and affection.
void installGrowth(Registry& registry);

/// What a character or a protagonist class that the player owns needs in order to grow.
[[nodiscard]] Record charaDetail(Player& player, int charaNo);

} // namespace torva::server
