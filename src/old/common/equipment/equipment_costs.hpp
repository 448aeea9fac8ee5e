#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// The cost table of the earlier composition and strengthening, `equip_lv_cost_master`: a row a type, quality and
/// level, with the items of one strengthening step (`cost`) and the price of a whole composition level (`money`).
namespace torva::old {

/// Runs `then` once the table is among the masters, asking for it first when no master set has brought it.
void withEquipmentCosts(Owner owner, Action then);
/// The row of that equipment type, quality and level; none when the table holds no such row.
[[nodiscard]] Record equipmentCostRow(int type, int quality, int level);

} // namespace torva::old
