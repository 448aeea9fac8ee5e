/*
 * Sets up the shop by passing one registry to its three installers in turn.
 */
#include "localserver/features.hpp"
#include "localserver/shop/services.hpp"

namespace torva::server {

void installShop(Registry& registry) {
    shop::installCounters(registry);
    shop::installStoreGoods(registry);
    shop::installChargeBonus(registry);
}

} // namespace torva::server
