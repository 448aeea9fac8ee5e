#pragma once

#include "localserver/frame/registry.hpp"

namespace torva::server::shop {

/// The overview, and the counters that sell for the game's own currencies.
void installCounters(Registry& registry);
/// Crystals, packs and monthly passes.
void installStoreGoods(Registry& registry);
void installChargeBonus(Registry& registry);

/// Makes the bonuses of paying claimable.
void notePayment(Player& player);

} // namespace torva::server::shop
