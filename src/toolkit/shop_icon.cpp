/*
 * Builds a shop tile from back to front: the plate, the mark of the offer's currency, then the
 * price. The variant with an item takes the finished tile and slips the icon in at index 1, so it
 * relies on the plate being the tile's first child.
 */
#include "toolkit/shop_icon.hpp"

#include "base/numbers.hpp"
#include "toolkit/icon.hpp"

namespace torva {
namespace {

struct CurrencyMark {
    int currency;
    const char* path;
};

// Currencies 10002 and 11002 share one picture; a currency that is not listed leaves the tile
// without a mark.
constexpr CurrencyMark currencyMarks[] = {{10003, "image/ui/globalmenu/head_icon1.png"},
                                          {10001, "image/ui/globalmenu/head_icon2.png"},
                                          {10002, "image/ui/globalmenu/head_icon3.png"},
                                          {11002, "image/ui/globalmenu/head_icon3.png"}};

} // namespace

Group newShopTile(Group parent, const ShopIconOffer& offer) {
    const Group tile = newGroup(parent);
    setImage(tile, "image/ui/base/shopBG.png");
    for (const CurrencyMark& mark : currencyMarks)
        if (mark.currency == offer.currency) setImage(tile, mark.path).at(shopTileMarkAt);
    newText(tile, formatNumber(offer.price), {.size = 11, .outline = outlineFull}).anchored(anchor::right).at(20, 37);
    return tile;
}

Group newShopIcon(Group parent, const Record& no, const ShopIconOffer& offer) {
    const Group tile = newShopTile(parent, offer);
    // Over the plate, under the marks and the price.
    tile.insertAt(1, newIcon(tile, no, IconKind::Item, {.count = offer.count}));
    return tile;
}

} // namespace torva
