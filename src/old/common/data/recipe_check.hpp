#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <string>

/// Decisions of the earlier hero screens that the local database alone settles: whether a slot's item can be set or
/// crafted from stock, what a hero's next rank costs in soul items, and whether any hero has something to do.
namespace torva::old {

enum class Composition {
    Equip,        ///< "equip": in stock.
    EquipLvShort, ///< "equip-lvshort": in stock, but the hero's level is too low.
    Craft,        ///< "craft": can be crafted from stock.
    CraftLvShort, ///< "craft-lvshort"
    None,         ///< "none"
};

[[nodiscard]] std::string_view compositionName(Composition composition);

/// The level test is made only for a hero level above 0.
[[nodiscard]] Composition compositionCheck(int itemNo, int heroLevel = 0);

/// Soul items needed to rise from the rank: 20, 50, 100, 150, else 99999.
[[nodiscard]] int heroRankUpSoul(int rank);
/// 10 to 50 for the levels 0 to 4; nothing for another.
[[nodiscard]] std::optional<int> dragonSoulLvUpNum(int level);

/// Whether some hero can be recruited, has a slot to fill from stock or can rank up.
[[nodiscard]] bool anyHeroHasWork();
/// Puts the notice mark on the layer when some hero has work, after taking away the one shown before.
void equipCheckFunc(Group layer);

} // namespace torva::old
