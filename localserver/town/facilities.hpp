#pragma once

#include "localserver/frame/answer.hpp"
#include "localserver/frame/registry.hpp"

namespace torva::server {

class Player;

namespace town {

void installWorkshop(Registry& registry);
void installFarm(Registry& registry);
/// The town's own office, which sends teams of characters.
void installDispatchOffice(Registry& registry);
[[nodiscard]] bool farmIsFull(Player& player);
[[nodiscard]] bool dispatchHasReturned(Player& player);

} // namespace town
} // namespace torva::server
