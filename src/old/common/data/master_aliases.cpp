/*
 * Enters earlier tables of `DB_MASTER_DATA` under the live names paired with them in `aliases`.
 */
#include "old/common/data/master_aliases.hpp"

#include "core/game_state.hpp"

namespace torva::old {
namespace {

struct Alias {
    const char* live;
    const char* earlier;
};

constexpr Alias aliases[] = {{"item_master", "items"},
                             {"equip_master", "equips"},
                             {"equip_lv_cost_master", "equip_lv_costs"},
                             {"role_master", "roles"},
                             {"role_resource_master", "role_resources"},
                             {"skill_master", "skills"}};

} // namespace

void shareEarlierMasters() {
    Record& masters = DB_MASTER_DATA();
    // Each pair stands alone: a missing earlier table skips only its own name. Once linked, a live
    // name is present, so another call leaves it.
    for (const Alias& alias : aliases)
        if (masters[alias.live].absent() && masters[alias.earlier].isCollection())
            masters.set(alias.live, masters[alias.earlier]);
}

} // namespace torva::old
