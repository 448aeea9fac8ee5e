#pragma once

#include "platform/node.hpp"

#include <string>
#include <vector>

namespace torva::shop::gacha {

/// A gacha's banners, one at a time with a dot for each; a tap or five seconds bring the next.
void addBannerSlides(Group parent, std::vector<std::string> names);

} // namespace torva::shop::gacha
