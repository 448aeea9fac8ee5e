#pragma once

#include "base/record.hpp"

#include <optional>

/// What the earlier shop's store purchases decide without the display: which goods a store product stands for.
namespace torva::old::commerce {

/// The crystal products hold the first places of the product list, numbered as the `recharges` records; the two
/// passes and the beginner's product follow, and the packs, numbered as the `shop_gifts` records, come after them.
inline constexpr int crystalProducts = 6;
inline constexpr int firstPackPosition = 10;

/// The goods that a store product stands for: a crystal product (`whichFlag` true, `chageType`) or a pack (`giftType`).
struct StoreGoods {
    bool whichFlag = false;
    int chageType = 0;
    int giftType = 0;

    bool operator==(const StoreGoods&) const = default;
};

/// The place of the goods in the product list; 0 for a number that its kind does not have.
[[nodiscard]] int listPositionOf(const StoreGoods& goods);
/// The goods at a place of the product list; none for the places that the earlier shop does not sell.
[[nodiscard]] std::optional<StoreGoods> goodsAtPosition(int position);

/// `firstpay` after a purchase: 1, unless the first-purchase bonus has been claimed (2).
[[nodiscard]] int firstPayAfterPurchase(const Record& firstpay);

} // namespace torva::old::commerce
