#pragma once

#include "platform/display.hpp"

namespace torva::shop::gacha {

enum class FeaturedUnit { Chara = 1, Fairy = 2 };

struct FeaturedUnitOptions {
    Point position = screen::center;
    std::vector<Node> hidden; ///< These fade out while the popup shows.
    Action onClose;
};

/// Asks for the character or the booster that a gacha features, and shows its statuses and skills above every layer.
void gachaCharaInfo(Owner owner, int gachaNo, FeaturedUnit kind, FeaturedUnitOptions options = {});

} // namespace torva::shop::gacha
