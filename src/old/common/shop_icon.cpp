#include "old/common/shop_icon.hpp"

#include "old/common/icon.hpp"
#include "toolkit/image.hpp"

#include <string_view>

namespace torva::old {
namespace {

struct CurrencyMark {
    int currency;
    std::string_view path;
};

/// The earlier numbering, as the earlier head bar shows it: 10001 the coin, 10002 and 11002 the crystals, 10003 the
/// fuel.
constexpr CurrencyMark currencyMarks[] = {{10003, "image/ui/globalmenu/head_icon1.png"},
                                          {10001, "image/ui/globalmenu/head_icon2.png"},
                                          {10002, "image/ui/globalmenu/head_icon3.png"},
                                          {11002, "image/ui/globalmenu/head_icon3.png"}};

} // namespace

Group newShopIcon(Group parent, const Record& no, Point at, const ShopIconOffer& offer) {
    // The shared tile knows the later numbering only, so the earlier tile sets its own mark.
    const Group tile = newShopTile(parent, {.currency = 0, .price = offer.price, .count = offer.count}).at(at);
    for (const CurrencyMark& mark : currencyMarks)
        if (mark.currency == offer.currency) setImage(tile, mark.path).at(shopTileMarkAt);
    // Over the plate, under the marks and the price.
    tile.insertAt(1, newIcon(tile, no, {}, offer.count));
    return tile;
}

} // namespace torva::old
