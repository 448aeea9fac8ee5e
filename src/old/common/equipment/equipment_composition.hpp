#pragma once

#include "base/record.hpp"

#include <string>
#include <vector>

/// The rules of the earlier equipment composition and strengthening: what a composition costs, which picks stand,
/// how far a piece may be strengthened, and how a composition's success is filed into `USER_DATA.equips`.
namespace torva::old {

/// The strengthening level that a quality caps: 9, 21, else 30.
[[nodiscard]] int strengthenCap(int quality);
/// Composition is offered while the composition level stays below the strengthening level less 1.
[[nodiscard]] bool canCompose(int mixlevel, int strenlevel);
/// The price of the pieces placed: a whole level's price shared among its `mixlevel` + 1 pieces, rounded down.
[[nodiscard]] double compositionCost(double levelPrice, int mixlevel, int placed);
/// A pick stands from strengthening level 2 on, while no more pieces are placed than the level still needs.
[[nodiscard]] bool pickStands(int strenlevel, int filled, int needed);

/// A material placed in the slots: the record's `eid`, and the copies of it that were left free.
struct PlacedMaterial {
    std::string eid;
    int freeLeft = 0;
};

/// The compose request's `equips`: each placed record's `eid` once a copy, in slot order.
[[nodiscard]] std::string composeMaterials(const std::vector<std::string>& slotEids);

/// Files a composition that the server made: the target's new status, and every placed material used up. A stack
/// keeps the copies left free; one whose copies were all fed is used up (`hidden` 2) like a single record, rather
/// than kept as one copy the player no longer owns.
void fileComposition(Record equips, const Record& target, const std::vector<PlacedMaterial>& placed,
                     const Record& reply);

} // namespace torva::old
