#pragma once

#include "base/record.hpp"
#include "toolkit/text.hpp"

/// How a crystal row is put into words, on its card and in its confirmation.
namespace torva::shop {

/// "￥120".
void addYenPrice(Group card, const Record& row, double y);
/// The total with the bonus, and the price beneath it.
void addCrystalCaptions(Group card, const Record& row, double amountY, double priceY);
/// The crystals and their bonus, and the total on a plate, around the window's origin.
void addCrystalSum(Group window, const Record& row, Color plateTint = white);

} // namespace torva::shop
