/*
 * Turns mission replies into rows ready for display, with those that can be claimed first, then
 * the unfinished and last the received ones. Cumulative missions carry their whole state in one
 * flag. Daily and weekly missions combine the reply's progress and reward lists with a master
 * table, and their sheet also counts received missions to tell which bonus steps are reached.
 */
#include "scenes/menu/rules/mission_rows.hpp"

#include "base/numbers.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::menu {
namespace {

struct Standing {
    bool cleared;
    bool received;

    bool operator==(const Standing&) const = default;
};

// Entries are matched against these pairs exactly, so one that is received but not cleared would
// get no row.
constexpr Standing listingOrder[] = {{true, false}, {false, false}, {true, true}};

MissionRow periodicRow(MissionKind kind, const Record& mission, Standing standing, double progress) {
    // A mission that the master table lacks yields a default row, which the sheet still lists.
    if (mission.absent()) return {};
    const double count = mission["count"].number();
    const bool daily = kind == MissionKind::Daily;
    // Progress is capped for display, so 12 of 10 reads "10/10". A daily mission opens by its
    // numbers, a weekly one by the server's cleared flag.
    MissionRow row{.mission = mission,
                   .progress = fmt::format("{}/{}", formatNumber(std::min(progress, count)), formatNumber(count)),
                   .open = daily ? progress >= count : standing.cleared,
                   .received = standing.received};
    const int type = mission["type"].integer();
    if (!row.open) row.target = daily ? getMissionType(type) : getMissionTypeWeekly(type);
    return row;
}

MissionRow cumulativeRow(const Record& mission, int flag) {
    MissionRow row{.mission = mission, .open = flag == 1, .received = flag == -1};
    if (mission["now"].present() && mission["max"].present())
        row.progress = fmt::format("{}/{}", mission["now"].text(), mission["max"].text());
    if (flag == 0) row.target = getMissionCumulationType(mission["no"].integer());
    return row;
}

} // namespace

std::vector<MissionRow> readCumulativeRows(const Record& reply) {
    std::vector<MissionRow> rows;
    // One pass per flag sets the order: 1 can be claimed, 0 is unfinished and -1 is received.
    // Within a group the reply's order remains.
    for (const int flag : {1, 0, -1})
        for (const Record& mission : reply["mission_list"].values())
            if (mission["no"].present() && mission["flag"].is(flag)) rows.push_back(cumulativeRow(mission, flag));
    return rows;
}

MissionSheet readMissionSheet(MissionKind kind, const Record& reply, const Record& masterTable) {
    // Field names begin with the kind, as in "daily_reward" or "weekly_mission_info".
    const auto field = [&](std::string_view name) { return reply[fmt::format("{}_{}", nameOf(kind), name)]; };
    const Record rewards = field("reward");
    MissionSheet sheet{.total = rewards.size()};
    for (const Standing group : listingOrder) {
        for (const Record& entry : field("mission_info").values()) {
            // entry[1] is the mission number, which finds both the reward record and the master
            // entry; entry[2] tells whether it is cleared and entry[3] how far it has come.
            if (Standing{entry[2].is(1), rewards[entry[1].integer()][2].is(1)} != group) continue;
            sheet.rows.push_back(periodicRow(kind, masterTable[entry[1].text()], group, entry[3].number()));
            sheet.received += sheet.rows.back().received;
        }
    }
    // Has to follow the loop above, because a step is reached by the final count of received
    // missions: with 3 received, a step that needs 3 is reached and one that needs 5 is not.
    for (const auto& [position, step] : field("reward_bonus").entries())
        sheet.steps.push_back({.no = step["no"],
                               .needed = step["progress"].integer(),
                               .reward = step["reward"],
                               .reached = step["progress"].integer() <= sheet.received,
                               .received = reply["bonus_reward"][position][2].is(1)});
    return sheet;
}

} // namespace torva::menu
