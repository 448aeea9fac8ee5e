#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva {

struct ShopIconOffer {
    int currency = 0; ///< An item number.
    double price = 0;
    double count = 0;
};

/// Where a tile's currency mark stands, left of its price.
inline constexpr Point shopTileMarkAt{-20, 37};

/// The earlier generation's shop tile: an item with its price beneath.
Group newShopIcon(Group parent, const Record& no, const ShopIconOffer& offer);
/// The tile without its item: the plate, the currency's mark and the price.
Group newShopTile(Group parent, const ShopIconOffer& offer);

} // namespace torva
