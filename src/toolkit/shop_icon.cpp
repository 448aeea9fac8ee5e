#include "toolkit/shop_icon.hpp"

#include "base/numbers.hpp"
#include "toolkit/icon.hpp"

namespace torva {
namespace {

struct CurrencyMark {
    int currency;
    const char* path;
};

constexpr CurrencyMark currencyMarks[] = {{10003, "image/ui/globalmenu/head_icon1.png"},
                                          {10001, "image/ui/globalmenu/head_icon2.png"},
                                          {10002, "image/ui/globalmenu/head_icon3.png"},
                                          {11002, "image/ui/globalmenu/head_icon3.png"}};

} // namespace

Group newShopIcon(Group parent, const Record& no, const ShopIconOffer& offer) {
    const Group tile = newGroup(parent);
    setImage(tile, "image/ui/base/shopBG.png");
    newIcon(tile, no, IconKind::Item, {.count = offer.count});
    for (const CurrencyMark& mark : currencyMarks)
        if (mark.currency == offer.currency) setImage(tile, mark.path).at(-20, 37);
    newText(tile, formatNumber(offer.price), {.size = 11, .outline = outlineFull}).anchored(anchor::right).at(20, 37);
    return tile;
}

} // namespace torva
