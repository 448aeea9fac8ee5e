/*
 * Translates between a place in the store's product list and the goods sold there, in both
 * directions.
 */
#include "old/commerce/rules/store_rules.hpp"

namespace torva::old::commerce {

int listPositionOf(const StoreGoods& goods) {
    if (goods.whichFlag) return goods.chageType >= 1 && goods.chageType <= crystalProducts ? goods.chageType : 0;
    return goods.giftType >= 1 ? firstPackPosition - 1 + goods.giftType : 0;
}

// Place 6 is the last crystal product, 10 is pack 1 and 12 is pack 3; 7 to 9 give none.
std::optional<StoreGoods> goodsAtPosition(int position) {
    if (position >= 1 && position <= crystalProducts) return StoreGoods{.whichFlag = true, .chageType = position};
    if (position >= firstPackPosition) return StoreGoods{.giftType = position - firstPackPosition + 1};
    return std::nullopt;
}

int firstPayAfterPurchase(const Record& firstpay) {
    return firstpay.is(2) ? 2 : 1;
}

} // namespace torva::old::commerce
