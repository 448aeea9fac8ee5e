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

/// Checks the request's proof of payment for the product whose store identifier ends in "." and `product`, and runs
/// `grant` and notes the payment unless that receipt has been honoured before, which succeeds with nothing granted. A
/// request without a receipt is a test purchase, granted only while `onSale`.
[[nodiscard]] Refused redeemReceipt(Call& call, std::string_view product, bool onSale,
                                    const std::function<void()>& grant);
/// The store product that the request's receipt names; absent without one.
[[nodiscard]] Record paidProduct(const Call& call);

} // namespace torva::server::shop
