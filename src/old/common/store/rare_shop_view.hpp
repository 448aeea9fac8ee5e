#pragma once

#include "platform/owner.hpp"

#include <functional>
#include <string_view>

/// The earlier rare shop, which the campaign skip and the end of the earlier tutorial open over the scene. The shop
/// lives with the earlier commerce, which sets the opener; until then nothing opens.
namespace torva::old {

enum class RareShopMode { RareShop, Tutorial };

[[nodiscard]] std::function<void(Owner scene, RareShopMode mode)>& rareShopOpener();
void makeRareShopView(Owner scene, RareShopMode mode);

} // namespace torva::old
