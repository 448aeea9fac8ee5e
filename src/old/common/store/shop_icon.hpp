#pragma once

#include "toolkit/shop_icon.hpp"

namespace torva::old {

/// The earlier shop tile of the commerce and union shops, (number, currency, price, x, y, count): the plate, the
/// earlier icon of the number with the count, the currency's mark and the price.
Group newShopIcon(Group parent, const Record& no, Point at, const ShopIconOffer& offer);

} // namespace torva::old
