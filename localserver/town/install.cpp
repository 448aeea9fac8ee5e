/*
 * Runs the installers of the town's facilities and of partner dispatch on one registry, and sets
 * town_check in the badge reply when the farm is full or a dispatch is back.
 */
#include "localserver/common/partner_dispatch.hpp"
#include "localserver/features.hpp"
#include "localserver/handler.hpp"
#include "localserver/town/facilities.hpp"

namespace torva::server {

void installTown(Registry& registry) {
    town::installWorkshop(registry);
    town::installFarm(registry);
    town::installDispatchOffice(registry);
    installPartnerDispatch(registry);
    registry.onBadgeCheck([](Player& player, Record& reply) {
        reply.set("town_check", town::farmIsFull(player) || town::dispatchHasReturned(player));
    });
}

} // namespace torva::server
