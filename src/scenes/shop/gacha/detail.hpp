#pragma once

#include "platform/node.hpp"
#include "scenes/shop/gacha/rules/gacha.hpp"

namespace torva::shop::gacha {

/// One gacha's banners, links and roll buttons; of a closed one, only the links. `onRoll` gets the pressed entry.
void addGachaDetail(Group parent, const Gacha& gacha, bool open, const std::function<void(const Cost& entry)>& onRoll);

} // namespace torva::shop::gacha
