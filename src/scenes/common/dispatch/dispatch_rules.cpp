/*
 * Answers questions about dispatch missions from their records: their order, whether a team is
 * out, and which conditions a team meets, with the bonus rate that follows.
 */
#include "scenes/common/dispatch/dispatch_rules.hpp"

#include "core/sorting.hpp"

#include <algorithm>

namespace torva {

std::vector<DispatchMission> DispatchMissions::inOrder() const {
    std::vector<DispatchMission> missions;
    for (const Record& entry : tableSort(entries_, "order"))
        missions.push_back({entry});
    return missions;
}

bool DispatchMissions::teamIsOut(int teamNo) const {
    // A team number of 0 or below never counts as out, even if an entry holds the same number.
    return teamNo > 0 && std::ranges::any_of(entries_.values(),
                                             [teamNo](const Record& entry) { return entry["team_no"].is(teamNo); });
}

DispatchBonus conditionCheck(const DispatchMission& mission, const Record& table, std::vector<Record> members,
                             const DispatchTraits& traits) {
    // Absent members are dropped first, so that the conditions are judged on real members alone.
    std::erase_if(members, std::mem_fn(&Record::absent));
    DispatchBonus bonus;
    for (const Record& no : mission.data()["condition"].valuesByKey()) {
        const Record condition = table[no.integer()];
        if (condition.absent()) continue;
        const bool met = meetsDispatchCondition(members, condition, traits);
        // Each condition that is met builds on the rate so far, in key order. Unmet ones leave the
        // rate alone but are still listed.
        if (met) bonus.rate = withDispatchRate(bonus.rate, condition);
        bonus.conditions.push_back({condition["remardk"].text(), met});
    }
    return bonus;
}

bool hasDispatchMembers(const std::vector<int>& slots) {
    return std::ranges::any_of(slots, [](int id) { return id > 0; });
}

} // namespace torva
