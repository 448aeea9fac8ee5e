/*
 * Works out from a reply's records what the mission windows show: the screen to open, the time
 * left, the look of each node in the choice list and the lines of the past rankings. It also
 * builds the missions' requests. The functions keep no state and only read their arguments, so
 * they can be called in any order.
 */
#include "old/union/rules/mission_rules.hpp"

#include "base/calendar.hpp"

#include <algorithm>

namespace torva::old::unions {

// The type is tested first, so a number 1 is refused however Record compares values of different
// types.
bool isExactlyTrue(const Record& value) {
    return value.isBool() && value == Record(true);
}

// Only 1 opens the missions in `missionScreen`, so a false kept as 3 leads to the closed screen.
Record missionOpenOf(const Record& sent) {
    if (sent.isBool()) return isExactlyTrue(sent) ? Record(1) : Record(3);
    return sent;
}

// The order of the tests ranks the screens: closed missions win over missing data, and missing
// data wins over a running challenge.
MissionScreen missionScreen(const Record& missionOpen, const Record& chapterData, const Record& unionInfo) {
    if (!missionOpen.is(1)) return MissionScreen::Closed;
    if (!chapterData.isCollection() || chapterData.empty()) return MissionScreen::NoMission;
    return isExactlyTrue(unionInfo["now_challenge"]) ? MissionScreen::Running : MissionScreen::Start;
}

bool needsHubBeneath(bool loadSucceeded, MissionScreen screen, bool hubShown) {
    if (hubShown) return false;
    return !loadSucceeded || screen == MissionScreen::Closed || screen == MissionScreen::NoMission;
}

// A value that is neither a number nor a text counts as not sent.
int membersNeeded(const Record& unionInfo) {
    const Record needed = unionInfo["mission_start_num"];
    return needed.isNumber() || needed.isText() ? needed.integer(5) : 5;
}

// The 1 stands for the wish about to be given: with 5 needed, 4 agreed members make 4 + 1 >= 5 and
// the mission starts, while 3 do not.
bool wishStartsMission(const Record& unionInfo) {
    return unionInfo["agree_num"].integer() + 1 >= membersNeeded(unionInfo);
}

Record stageOf(const Record& chapterData, const Record& stageNo) {
    const int no = stageNo.integer();
    if (no < 1 || !chapterData.isCollection()) return {};
    return chapterData[no];
}

// `now` must be in the same seconds as `stage_start_time`. With a limit of 3600, a stage begun
// 1000 seconds ago has 2600 left, and one begun 5000 seconds ago has 0.
double secondsLeft(const Record& chapterData, const Record& unionInfo, std::int64_t now) {
    const double limit = stageOf(chapterData, unionInfo["stage_no"])["challenging_time"].number();
    const double spent = static_cast<double>(now - unionInfo["stage_start_time"].integer64());
    return std::max(0.0, limit - spent);
}

Record sortiePost(const Record& unionInfo) {
    return Record::map({{"case", "union"},
                        {"team_id", unionInfo["start_team_id"].orElse(10)},
                        {"team_num", unionInfo["team_num"].orElse(1)}});
}

MissionNode missionNode(int n, const Record& unionInfo) {
    const int newest = unionInfo["max_chapter"].integer();
    const int stage = unionInfo["stage_no"].integer();
    MissionNode node{.locked = n > newest,
                     .newest = n == newest,
                     .current = n == unionInfo["chapter_no"].integer(),
                     .hasMarks = n < unionInfo["max_mission_num"].integer()};
    // With newest mission 3 at stage 2, node 2 has all three marks lit, node 3 the first two and
    // node 4 none.
    for (int k = 1; k <= 3; ++k)
        node.litMarks[k - 1] = !(n > newest || (n == newest && stage < k));
    // The last node leads nowhere, so the marks lit above are cleared again.
    if (!node.hasMarks) node.litMarks = {};
    return node;
}

// Anything but a number, a numeric text included, counts as no favourite.
int favouriteCharacter(const Record& favoritePid) {
    const int no = favoritePid.isNumber() ? favoritePid.integer() : 0;
    return no == 0 ? 16 : no;
}

Record favouriteFigure(int favourite, const Record& partners, const Record& roleResources) {
    // The number test keeps an absent `no`, as from a unit the player does not hold, from matching
    // a row.
    const auto rowOf = [&roleResources](const Record& no) {
        for (const Record& row : roleResources.values())
            if (no.isNumber() && row["no"].is(no.number())) return row;
        return Record();
    };
    // The favourite is read as a character's number first, so a number that is both a character's
    // and a held unit's shows the character.
    const Record own = rowOf(Record(favourite));
    return own.present() ? own : rowOf(partners[favourite]["no"]);
}

namespace {

/// A map's keys as numbers, in ascending order.
std::vector<std::pair<std::int64_t, Record>> numbered(const Record& map) {
    std::vector<std::pair<std::int64_t, Record>> out;
    if (!map.isCollection()) return out;
    for (const auto& [key, value] : map.entries()) {
        try {
            // A key too large for 64 bits throws as well and is skipped in the same way.
            out.emplace_back(std::stoll(std::string(key)), value);
        } catch (const std::exception&) {
            // a key that names no number lists nothing
        }
    }
    // Sorting the parsed numbers puts 9 before 10, which the order of the keys as text would not.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

} // namespace

std::vector<PastLine> pastLines(const Record& rankingList, const Record& unionInfo) {
    const int chapter = unionInfo["chapter_no"].integer();
    const int current = unionInfo["stage_no"].integer();
    const std::int64_t start = unionInfo["stage_start_time"].integer64();
    std::vector<PastLine> lines;
    auto challenges = numbered(rankingList);
    // Newest challenge first, while the stages within each mission stay ascending.
    std::reverse(challenges.begin(), challenges.end());
    for (const auto& [time, missions] : challenges) {
        lines.push_back({.heading = true, .time = time});
        // Missions are read from 1 up to the first missing number; one after a gap is not listed.
        for (int m = 1; missions[m].present(); ++m) {
            for (const auto& [s, t] : numbered(missions[m])) {
                const std::int64_t at = t.integer64();
                // The stage now being fought is no past result. With chapter 2, stage 3 and start
                // 5000, mission 2 lists stages 1 and 2 and stops at the entry 3 that holds 5000.
                // The break ends this mission's stages only; the next mission is still read.
                if ((m == chapter && s == current && at == start) || (s > current && at == start)) break;
                lines.push_back({.time = at, .mission = m, .stage = static_cast<int>(s)});
            }
        }
    }
    return lines;
}

std::string challengeDate(std::int64_t seconds) {
    return formatTime(seconds, "%m月%d日 %H:%M挑戦");
}

Request startRequest() {
    return Request{4697};
}

Request chooseMissionRequest(const Record& gid, int mission) {
    return std::move(Request{4673}.value("gid", gid).number("chapter_no", mission));
}

Request pastRankingsRequest(const Record& gid) {
    return std::move(Request{4695}.value("gid", gid));
}

} // namespace torva::old::unions
