/*
 * Sends at most one request per call: `done` runs at once when no unit lacks its statuses, and
 * otherwise after the reply's fields are merged into the units held.
 */
#include "old/growth/unit_rows.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"

#include <algorithm>

namespace torva::old::growth {

namespace {
constexpr int unitListCode = 4016;
}

void takeUnitStatuses(Owner owner, Action done) {
    const std::vector<Record> units = USER_DATA()["partners"].values();
    // With no units at all this holds too, so nothing is sent.
    if (std::ranges::all_of(units, [](const Record& unit) { return unit["status"].isMap(); })) return done();
    send(owner, Request{unitListCode}, [done](const Reply& reply) {
        if (reply.ok())
            for (const Record& row : reply["chara_data"].values()) {
                Record unit = USER_DATA()["partners"][row["pid"].integer64()];
                // A row for a unit not held is skipped, never added.
                if (!unit.isMap()) continue;
                for (const char* field : {"grade", "status", "statusDetail", "strengthen_list", "skill_list"})
                    if (row[field].present()) unit.set(field, row[field]);
            }
        done();
    });
}

} // namespace torva::old::growth
