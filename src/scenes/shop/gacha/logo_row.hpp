#pragma once

#include "platform/node.hpp"
#include "scenes/shop/gacha/rules/gacha.hpp"

namespace torva::shop::gacha {

using OnChooseGacha = std::function<void(const Gacha&)>;

/// The gachas' logos side by side, which a swipe moves on by one and a tap chooses from. `badges` marks the new ones.
void addLogoRow(Group parent, double y, const std::vector<Gacha>& gachas, const Record& badges,
                const OnChooseGacha& onChoose);

} // namespace torva::shop::gacha
