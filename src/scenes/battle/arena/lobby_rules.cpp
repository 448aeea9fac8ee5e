/*
 * Holds the constants of the two grades and turns the lobby's raw reply into the texts, colours
 * and verdicts that the screen shows. ArenaLobby stores no derived values: each method reads the
 * reply again, so the reply must be filled in before the answers mean anything. The grade decides
 * which way a switch may be refused.
 */
#include "scenes/battle/arena/lobby_rules.hpp"

#include "base/calendar.hpp"
#include "base/text_tools.hpp"

#include <algorithm>

namespace torva::battle {
namespace {

constexpr ArenaGrade normalGrade{.name = "NORMAL",
                                 .number = 1,
                                 .title = "模擬戦",
                                 .battleType = "ARENA",
                                 .attackTeamType = 5,
                                 .defenceTeamType = 9,
                                 .sortieRewardItem = 11006,
                                 .coinField = "arena_coin",
                                 .promotionField = "rank_reward",
                                 .switchImage = "image/ui/btn_sub24.png"};

constexpr ArenaGrade advancedGrade{.name = "ADVANCED",
                                   .number = 2,
                                   .title = "上級模擬戦",
                                   .battleType = "ADVANCED_ARENA",
                                   .attackTeamType = 6,
                                   .defenceTeamType = 10,
                                   .sortieRewardItem = 11007,
                                   .coinField = "advanced_arena_coin",
                                   .promotionField = "advanced_rank_reward",
                                   .switchImage = "image/ui/btn_sub23.png"};

constexpr const char* noRank = "--";
constexpr int lowestListedRank = 9999;

} // namespace

const ArenaGrade& ArenaGrade::named(std::string_view name) {
    return name == advancedGrade.name ? advancedGrade : normalGrade;
}

Record ArenaLobby::granted() const {
    Record records = Record::list(reply["new_fairys"].values());
    for (const Record& item : reply["new_items"].values())
        records.push(item);
    return records;
}

bool ArenaLobby::promotionReceived(const Record& classNo) const {
    // The reply lists the received classes by number, so a class counts as received once its own
    // number turns up in that list.
    return std::ranges::any_of(user()["rank_reward"].values(),
                               [&](const Record& received) { return received.is(classNo.number()); });
}

std::string ArenaLobby::rankText() const {
    // Until the first battle the rank stays "--", even if the reply carries a ranking.
    return user()["battle_count"].number() > 0 ? user()["ranking"].text(noRank) : noRank;
}

std::optional<std::string> ArenaLobby::listedRankText(ArenaSeason season) const {
    // A missing field reads as -1 and so ends like a rank of 0: there is no line at all, which
    // differs from a line that shows "--".
    const int rank = user()[season == ArenaSeason::Now ? "ranking" : "old_ranking"].integer(-1);
    if (rank < 1) return std::nullopt;
    // Rank 9999 is still written out, while 10000 gives "--". A rate or battle count of 0 gives
    // "--" as well, whatever the rank.
    const bool placed = rank <= lowestListedRank && user()["rate"].number() > 0 && user()["battle_count"].number() > 0;
    return placed ? std::to_string(rank) : noRank;
}

std::string ArenaLobby::periodText() const {
    const auto moment = [this](const char* field) {
        return arenaTimeText(strtotime(reply["now_arena"][field].text()));
    };
    return moment("start_time") + "~" + moment("end_time");
}

std::array<Color, 4> ArenaLobby::tierColors() const {
    // The limits are exclusive: classes up to 3 get the browns, 4 to 6 the greys, 7 to 9 the
    // golds, and 10 upwards the blues.
    const int classNo = reply["my_rank_master"]["rank"].integer();
    if (classNo < 4) return {{{0.43, 0.17, 0}, {0.74, 0.29, 0}, {0.9, 0.42, 0.11}, {0.57, 0.22, 0}}};
    if (classNo < 7) return {{{0.48, 0.5, 0.52}, grey(0.84), white, {0.74, 0.78, 0.77}}};
    if (classNo < 10) return {{{0.89, 0.52, 0}, {1, 0.84, 0.27}, white, {1, 0.71, 0.3}}};
    return {{{0, 0.64, 0.91}, {0.52, 0.97, 1}, white, {0.4, 0.82, 1}}};
}

std::optional<std::string> ArenaLobby::switchRefusal() const {
    // Closure is tested before the player's standing, so an unqualified player reads the closing
    // text while the advanced grade is shut. Both tests need the normal grade, so the way back
    // from the advanced one is never refused.
    if (!grade.advanced() && advancedClosed()) return reply["close_text"].text();
    if (unqualified()) return reply["advanced_open_text"].text();
    return std::nullopt;
}

std::string arenaTimeText(std::int64_t time) {
    return formatTime(time, "%m/%d %H:%M");
}

} // namespace torva::battle
