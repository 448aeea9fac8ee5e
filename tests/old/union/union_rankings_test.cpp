/*
 * Checks the arithmetic and texts behind the ranking window without a server or a screen. The
 * tests build Records from JSON literals, as a reply or master table would hold them, and compare
 * what the rule functions return. Lists in a Record count from 1, which the row indices below rely
 * on.
 */
#include "old/union/rules/ranking_rules.hpp"
#include "old/union/rules/union_rules.hpp"

#include <gtest/gtest.h>

namespace torva::old::unions {
namespace {

// Five columns stand 45 apart from x -90: index 6 is column 1 of row 1, so -90 + 45 = -45 and y =
// 45.
TEST(UnionRankings, RewardsOfATierGoFiveToARow) {
    // The eleventh reward starts a third row rather than lying over the sixth.
    const struct {
        int index;
        Point at;
    } cases[] = {{0, {-90, 0}}, {4, {90, 0}},    {5, {-90, 45}}, {6, {-45, 45}},
                 {9, {90, 45}}, {10, {-90, 90}}, {11, {-45, 90}}};
    for (const auto& [index, at] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(rewardIconPlace(index).x, at.x);
        EXPECT_EQ(rewardIconPlace(index).y, at.y);
    }
}

TEST(UnionRankings, AZeroLevelSpanShowsNoFraction) {
    const Record levels = Record::parse(R"([{"exp":1000},{"exp":1000},{"exp":3000}])");
    // Level 2 spans 1000 - 1000 = 0, which must not become a divisor.
    const LevelProgress flat = levelProgress(levels, 2, 1000);
    EXPECT_EQ(flat.text, "-/-");
    EXPECT_EQ(flat.share, 0);
    const LevelProgress first = levelProgress(levels, 1, 400);
    EXPECT_EQ(first.text, "400/1000");
    EXPECT_DOUBLE_EQ(first.share, 0.4);
    // Level 3 spans 2000 from 1000; 8000 of 2000 would be a share of 4, so it is capped at 1.
    EXPECT_EQ(levelProgress(levels, 3, 9000).share, 1);
}

TEST(UnionRankings, TheOwnUnionStandsApartBelowTheTopTen) {
    const Record reply =
        Record::parse(R"({"member":[{"rank":1},{"rank":2}],"myUnionRanking":{"rank":37,"name":"own"}})");
    const Record rows = rankingRows(reply);
    // Two listed members and the own union, appended last.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[3]["name"].text(), "own");
    EXPECT_EQ(unionRowTop(1, rows[2]["rank"]), 90);
    EXPECT_EQ(unionRowTop(10, rows[3]["rank"]), 920);
    EXPECT_TRUE(rankingRows(Record::parse(R"({"member":[]})")).empty());
}

TEST(UnionRankings, DamageRowsAndDefaults) {
    const Record table = Record::parse(R"({"bonus1":0.5,"bonus2":0.25})");
    const Record dealt(900);
    EXPECT_EQ(damageBonusText(table, 1, dealt), "クリア報酬の数が50%UP");
    EXPECT_EQ(damageBonusText(table, 2, dealt), "クリア報酬の数が25%UP");
    // The table has no bonus3, so third place gets an empty text.
    EXPECT_EQ(damageBonusText(table, 3, dealt), "");
    EXPECT_EQ(damageBonusText(table, 4, dealt), "");
    // At the top of a list where nobody has fought yet, the first place has earned nothing.
    EXPECT_EQ(damageBonusText(table, 1, Record("")), "");
    EXPECT_EQ(damageBonusText(table, 1, Record(0)), "");
    EXPECT_EQ(damageText(Record("")), "0");
    EXPECT_EQ(damageText(Record(1200)), "1200");
    const Record bare = Record::map();
    EXPECT_EQ(periodLine(bare), "集計期間 2019/01/01 14:00 ~ 01/09 15:59");
    EXPECT_EQ(leastRank(bare), "10");
}

TEST(UnionRankings, RequestsNameTheStageOnlyForDamage) {
    // The expected text has 25 characters, so cutting at 29 still catches a field added after the
    // type.
    EXPECT_EQ(rankingRequest(Record(4), RankingType::Unions).string().substr(0, 29), "reqcode@4696&gid@4&type@3");
    const std::string damage =
        rankingRequest(Record(4), RankingType::Damage, MissionStage{Record(2), Record(1), Record(1700000000)}).string();
    EXPECT_EQ(damage.substr(0, 78).find("reqcode@4696&gid@4&type@1&chapter@2&stage@1&stage_start_time@1700000000"), 0u);
}

} // namespace
} // namespace torva::old::unions
