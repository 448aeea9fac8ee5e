#pragma once

#include "platform/owner.hpp"
#include "scenes/shop/rules/product.hpp"

namespace torva::shop {

/// Asks how many to buy, and calls back once with a count that the player can pay for.
void makeShopBuyWindow(Owner owner, const Product& product, std::function<void(int count)> onConfirm);

} // namespace torva::shop
