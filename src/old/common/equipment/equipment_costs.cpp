/*
 * Keeps one cost table under the live name and looks its rows up there. Lookups do not load
 * anything, so withEquipmentCosts has to have run its action before equipmentCostRow can find a
 * row.
 */
#include "old/common/equipment/equipment_costs.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "toolkit/toast.hpp"

namespace torva::old {
namespace {

constexpr std::string_view liveName = "equip_lv_cost_master";
constexpr std::string_view earlierName = "equip_lv_costs";

} // namespace

void withEquipmentCosts(Owner owner, Action then) {
    if (_getMaster(liveName).isCollection()) return then();
    loadMasterTables(owner, {std::string(earlierName)}, [then](const Reply& reply) {
        const Record table = DB_MASTER_DATA()[earlierName];
        // On failure the player gets a notice and `then` does not run.
        if (reply.refused() || !table.isCollection()) return makeNotice("通信エラーが発生しました"), void();
        // Filed under the live name, so the next call finds it without a request.
        DB_MASTER_DATA().set(liveName, table);
        then();
    });
}

Record equipmentCostRow(int type, int quality, int level) {
    for (const Record& row : _getMaster(liveName).values())
        if (row["type"].integer() == type && row["rare"].integer() == quality && row["level"].integer() == level)
            return row;
    return {};
}

} // namespace torva::old
