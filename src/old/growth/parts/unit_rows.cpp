/*
 * Skips the request when every unit has its status map, or when there are no units, and runs
 * `done` at once; otherwise `done` waits for the reply, so callers must bear both timings.
 */
#include "old/growth/parts/unit_rows.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/rules/units.hpp"

#include <algorithm>

namespace torva::old::growth {

void takeUnitStatuses(Owner owner, Action done) {
    const std::vector<Record> units = USER_DATA()["partners"].values();
    if (std::ranges::all_of(units, [](const Record& unit) { return unit["status"].isMap(); })) return done();
    send(owner, unitListRequest(), [done](const Reply& reply) {
        if (reply.ok()) fileUnitList(USER_DATA().child("partners"), USER_DATA()["avatars"], reply["chara_data"]);
        done();
    });
}

} // namespace torva::old::growth
