/*
 * Maps a kind and its number to one position in the store's product list and back, and orders the
 * packs. Crystals take positions 1 to 6, monthly goods 7 and 8, and packs 9 to 49; both directions
 * share the offsets below.
 */
#include "scenes/shop/rules/store_goods.hpp"

#include <algorithm>

namespace torva::shop {
namespace {

constexpr int beforeMonthly = crystalProducts;
constexpr int beforePacks = beforeMonthly + monthlyProducts;

} // namespace

std::string_view tabNameOf(StoreKind kind) {
    return kind == StoreKind::Pack ? "pack" : kind == StoreKind::Monthly ? "monthly" : "charge";
}

StoreKind storeKindNamed(std::string_view tab) {
    return tab == "pack" ? StoreKind::Pack : tab == "monthly" ? StoreKind::Monthly : StoreKind::Crystals;
}

// Monthly 2 gives 6 + 2 = 8. Monthly 3 gives 0, not 9, which is the first pack.
int listPositionOf(const StoreGoods& goods) {
    const auto within = [number = goods.number](int before, int count) {
        return number >= 1 && number <= count ? before + number : 0;
    };
    switch (goods.kind) {
    case StoreKind::Crystals: return within(0, crystalProducts);
    case StoreKind::Monthly: return within(beforeMonthly, monthlyProducts);
    case StoreKind::Pack: return within(beforePacks, packProducts);
    }
    return 0;
}

// Tests the highest range first: 9 is above 8 and becomes pack 1, while 8 becomes monthly 2.
// Position 0 yields crystals 0, which `listPositionOf` turns into 0 again.
StoreGoods goodsAtPosition(int position) {
    if (position > beforePacks) return {StoreKind::Pack, position - beforePacks};
    if (position > beforeMonthly) return {StoreKind::Monthly, position - beforeMonthly};
    return {StoreKind::Crystals, position};
}

std::vector<Record> packLineup(const Record& giftmaster) {
    // Multiplying the sort key by -1 puts the highest `order` first, while packs of equal order
    // stay as received.
    const double direction = giftmaster[1]["no"].is(1) && giftmaster[1]["order"].is(1) ? 1 : -1;
    std::vector<Record> packs = giftmaster.values();
    std::ranges::stable_sort(packs, {}, [direction](const Record& pack) { return direction * pack["order"].number(); });
    return packs;
}

} // namespace torva::shop
