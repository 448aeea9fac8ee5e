/*
 * Makes, repairs and reads an earlier account's squads. The lookup of one squad goes through
 * earlierSquads(), which builds what is missing in the state "squads" before returning it. Each
 * squad keeps two lists in step, the units' pids and the numbers they show.
 */
#include "localserver/old/common/squads.hpp"

#include "localserver/old/common/earlier_account.hpp"

#include <algorithm>

namespace torva::server::old {

void fillSquadSlots(Player& player, Record team, const std::vector<std::int64_t>& pids) {
    Record ids = Record::list();
    Record numbers = Record::list();
    for (int slot = 0; slot < squadSlots; ++slot) {
        // An unknown pid leaves its own slot empty without moving the rest: 7, 99, 8 with no unit
        // 99 gives 7, -1, 8, -1, -1, -1.
        const Record unit = slot < static_cast<int>(pids.size()) ? partners(player)[pids[slot]] : Record{};
        ids.push(unit.isMap() ? pids[slot] : -1);
        numbers.push(unit.isMap() ? shownUnitNo(player, unit) : -1);
    }
    team.set("team_pid", ids);
    team.set("team_no", numbers);
}

std::int64_t shownUnitNo(Player& player, const Record& unit) {
    if (const Record avatar = avatars(player)[unit["avatar_pid"].integer64()]; avatar.isMap())
        return avatar["no"].integer64();
    return unit["no"].integer64();
}

Record earlierSquad(Player& player, int team) {
    return earlierSquads(player)["teams"][team];
}

Record earlierSquads(Player& player) {
    Record state = player.state("squads");
    Record teams = state.child("teams");
    // The first squad is never saved empty: one that is stands as made before the account had its units.
    const bool firstEmpty =
        std::ranges::none_of(teams[1]["team_pid"].values(), [](const Record& pid) { return pid.integer64() > 0; });
    // An empty first squad is filled again only once the account has units to seat.
    if (!teams.empty() && !(firstEmpty && !partners(player).empty())) return state;
    std::vector<std::int64_t> first;
    for (const Record& unit : partners(player).valuesByKey())
        if (first.size() < 3) first.push_back(unit["pid"].integer64());
    for (const Record& no : player.call().data(squadsData)["squads"].values()) {
        // On such a refill the other squads keep what was saved; only the first is replaced.
        if (teams[no.integer()].isMap() && !no.is(1)) continue;
        Record team = Record::map({{"team_id", no.integer()}});
        fillSquadSlots(player, team, no.is(1) ? first : std::vector<std::int64_t>{});
        teams.set(no.integer(), team);
    }
    return state;
}

} // namespace torva::server::old
