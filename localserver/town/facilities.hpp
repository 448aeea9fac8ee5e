#pragma once

namespace torva::server {

class Player;
class Registry;

namespace town {

void installWorkshop(Registry& registry);
void installFarm(Registry& registry);
/// The town's own office, which sends teams of characters.
void installDispatchOffice(Registry& registry);
/// The dispatch scene, which sends partners.
void installPartnerDispatch(Registry& registry);

[[nodiscard]] bool farmIsFull(Player& player);
[[nodiscard]] bool dispatchHasReturned(Player& player);

} // namespace town
} // namespace torva::server
