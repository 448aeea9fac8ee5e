#pragma once

#include "platform/owner.hpp"

namespace torva::shop::gacha {

/// Asks for the chance of each rarity and of each prize, and lists them until the backdrop is tapped.
void openRatesPopup(Owner owner, int gachaNo);

} // namespace torva::shop::gacha
