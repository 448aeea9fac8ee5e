#include "old/common/shop_icon.hpp"

#include "old/common/icon.hpp"

namespace torva::old {

Group newShopIcon(Group parent, const Record& no, Point at, const ShopIconOffer& offer) {
    const Group tile = newShopTile(parent, offer).at(at);
    // Over the plate, under the marks and the price.
    tile.insertAt(1, newIcon(tile, no, {}, offer.count));
    return tile;
}

} // namespace torva::old
