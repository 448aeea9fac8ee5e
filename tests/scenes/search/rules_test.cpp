/*
 * Checks the rules of the exploration on parsed records and a seeded random source: which find a
 * roll selects, what kind of event a number means, how hard a hit lands and when a clock runs out.
 * No scene is opened.
 */
#include "scenes/search/rules/area.hpp"
#include "scenes/search/rules/boss_hit.hpp"
#include "scenes/search/rules/clocks.hpp"

#include <gmock/gmock.h>

namespace torva::search {
namespace {

TEST(SearchRules, APickFollowsTheRunningSumOfTheWeights) {
    // The third number is the weight. The running sums are 0, 1 and 4, so roll 1 gives 8, rolls 2
    // to 4 give 9, and 7 can't come up.
    const std::vector<Find> finds = findsFrom(Record::parse("[[7, 1, 0], [8, 1, 1], [9, 1, 3]]"));
    for (const auto& [roll, no] : {std::pair{1, 8}, {2, 9}, {4, 9}})
        EXPECT_EQ(findAtRoll(finds, roll)->no, no);

    Random random(1);
    for (const char* barren : {"[]", "[[7, 1, 0]]", "[[7, 1, -2]]"})
        EXPECT_FALSE(pickByWeight(findsFrom(Record::parse(barren)), random)) << barren;
}

TEST(SearchRules, OnlyTheNumbersOneAndTwoAreFinds) {
    EXPECT_EQ(searchTypeOf(1), SearchType::Item);
    EXPECT_EQ(searchTypeOf(2), SearchType::Fairy);
    // The text "2" is not taken for the number, and whatever is neither 1 nor 2 becomes a boss.
    for (const Record& other : {Record("2"), Record(3), Record()})
        EXPECT_EQ(searchTypeOf(other), SearchType::Boss);
}

TEST(SearchRules, OneHitInFourIsCriticalAndTheFeverDoublesAll) {
    Random random(1);
    for (const auto& [fever, plain] : {std::pair{false, 100.0}, {true, 200.0}}) {
        std::map<double, int> seen;
        for (int hit = 0; hit < 1000; ++hit)
            ++seen[rollBossHit(100, fever, random).damage];
        EXPECT_THAT(seen, testing::ElementsAre(testing::Key(plain), testing::Key(2 * plain)));
        // A quarter of 1000 hits is 250; the margin of 50 is over three standard deviations.
        EXPECT_NEAR(seen[2 * plain], 250, 50);
    }
}

TEST(SearchRules, ClocksEndOnTheSecondAndNeedBothTheirMoments) {
    const Record reply = Record::parse(R"({"server_time": 1000, "search_time": 900, "fever_time": 950})");
    // Recovery ends 3600 seconds after search_time, the fever 180 after fever_time, and the end
    // second itself already counts as over.
    for (const auto& [period, end] :
         {std::pair{readRecoveryClock(reply)->period, 4500}, {readFeverClock(reply)->period, 1130}}) {
        EXPECT_FALSE(period.isOver(end - 1));
        EXPECT_TRUE(period.isOver(end));
    }
    EXPECT_FALSE(readRecoveryClock(Record::parse(R"({"server_time": 1000})")));
    EXPECT_FALSE(readFeverClock(Record::parse(R"({"fever_time": 950})")));
}

} // namespace
} // namespace torva::search
