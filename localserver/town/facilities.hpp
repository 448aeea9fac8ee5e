#pragma once

#include "localserver/frame/registry.hpp"

namespace torva::server {

class Player;

namespace town {

void installWorkshop(Registry& registry);
void installFarm(Registry& registry);
/// The town's own office, which sends teams of characters.
void installDispatchOffice(Registry& registry);
/// Where a dispatch of partners keeps its board, takes its missions from and finds the player's partners.
struct PartnerDispatchSetup {
    std::string board = "partner_dispatch";
    std::string data;
    std::function<Record(Player&)> partners;
    RouteOptions routes;
};

/// The dispatch scene, which sends partners.
void installPartnerDispatch(Registry& registry, PartnerDispatchSetup setup = {});

[[nodiscard]] bool farmIsFull(Player& player);
[[nodiscard]] bool dispatchHasReturned(Player& player);

} // namespace town
} // namespace torva::server
