/*
 * Builds the ranking requests and turns a ranking reply into what the window shows: the rows,
 * their places, the bonus and damage texts and the fallbacks for values the reply lacks. The
 * functions share no state.
 */
#include "old/union/rules/ranking_rules.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva::old::unions {

// The three stage values go in together or not at all.
Request rankingRequest(const Record& gid, RankingType type, const std::optional<MissionStage>& stage) {
    Request request{4696};
    request.value("gid", gid).number("type", static_cast<int>(type));
    if (stage)
        request.value("chapter", stage->chapter)
            .value("stage", stage->stage)
            .value("stage_start_time", stage->startTime);
    return request;
}

Request unionDetailRequest(const Record& gid) {
    return std::move(Request{4661}.value("gid", gid));
}

// The rows are gathered in a new list. The own row is not compared with `member`, so a union found
// in both has two rows.
Record rankingRows(const Record& reply) {
    Record rows = Record::list();
    for (const Record& row : reply["member"].values())
        rows.push(row);
    if (reply["myUnionRanking"].isMap()) rows.push(reply["myUnionRanking"]);
    return rows;
}

// Index 10 with rank 11 gives 900 + 20 = 920.
double unionRowTop(int index, const Record& rank) {
    return 90.0 * index + (rank.integer() > 10 ? 20 : 0);
}

std::string damageBonusText(const Record& tableData, int position, const Record& totalDamage) {
    if (position < 1 || position > 3) return {};
    // A member who dealt no damage has not cleared anything, whatever place the sort leaves the row in.
    if (totalDamage.number() <= 0) return {};
    const Record bonus = tableData[fmt::format("bonus{}", position)];
    if (!bonus.isNumber() && !bonus.isText()) return {};
    // Rounding matters here: 0.29 * 100 is slightly below 29 in floating point and would be cut to
    // 28.
    return fmt::format("クリア報酬の数が{}%UP", std::lround(bonus.number() * 100));
}

std::string damageText(const Record& totalDamage) {
    return totalDamage.text().empty() ? "0" : totalDamage.text();
}

Point rewardIconPlace(int index) {
    // Index 7 falls in column 2 of row 1: x = -90 + 90 = 0, y = 45.
    return {-90.0 + 45 * (index % 5), 45.0 * (index / 5)};
}

std::string periodLine(const Record& reply) {
    return reply["calc_time_text"].isText() ? reply["calc_time_text"].text()
                                            : "集計期間 2019/01/01 14:00 ~ 01/09 15:59";
}

std::string leastRank(const Record& reply) {
    return reply["least_rank"].present() ? reply["least_rank"].text() : "10";
}

} // namespace torva::old::unions
