#include "old/common/store/shop_icon.hpp"

#include "old/common/icon.hpp"

namespace torva::old {

Group newShopIcon(Group parent, const Record& no, Point at, const ShopIconOffer& offer) {
    // Both generations number the currencies alike, so the shared tile sets the mark.
    const Group tile =
        newShopTile(parent, {.currency = offer.currency, .price = offer.price, .count = offer.count}).at(at);
    // Over the plate, under the marks and the price.
    tile.insertAt(1, newIcon(tile, no, {}, offer.count));
    return tile;
}

} // namespace torva::old
