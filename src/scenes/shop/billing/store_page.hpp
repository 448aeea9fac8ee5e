#pragma once

#include "base/record.hpp"

namespace torva::shop {

class ShopScene;

/// Replaces the scene's page by the price list of crystals, packs and monthly passes, open at the tab of that name.
void showStorePage(ShopScene& scene, const Record& listing, std::string_view tab);

} // namespace torva::shop
