/*
 * Checks the rules behind the stage pages: round progress, chapters, chests, daily stages, shop
 * goods and events. Each test hands small JSON records to free functions and compares the plain
 * values, lists or texts that come back, so no test depends on another. Many of the records leave
 * fields out, because the defaults for absent values are part of what is checked.
 */
#include "old/battle/hub/rules/stage_hub_rules.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torva::old::battle {
namespace {

Record parse(std::string_view json) {
    return Record::parse(json);
}

TEST(StageHubRules, RoundProgressTakesItsDefaultsForWhatIsNoNumber) {
    const RoundProgress missing = readRoundProgress(Record());
    EXPECT_EQ(missing.current, 10101);
    EXPECT_EQ(missing.newest, 10102);
    // A text of digits counts as a number, so "12" is read as 12, while "abc" falls back to the
    // default. The three states below follow from the newest round: 11 lies before it, 12 is it,
    // and 13 lies beyond it.
    const RoundProgress words = readRoundProgress(parse(R"({"cur_normal_round":"abc","new_round":"12"})"));
    EXPECT_EQ(words.current, 10101);
    EXPECT_EQ(words.newest, 12);
    EXPECT_EQ(roundState(11, words), RoundState::Cleared);
    EXPECT_EQ(roundState(12, words), RoundState::Newest);
    EXPECT_EQ(roundState(13, words), RoundState::Locked);
}

// The list is cut at chapter 3, not filtered, so chapter 4 is dropped although it has a round.
// Pages count from 0, which puts round 12 of the second chapter on page 1.
TEST(StageHubRules, TheChapterListEndsBeforeTheFirstChapterWithoutRounds) {
    const Record chapters = parse(R"([{"no":1,"rounds":[{"no":1}]},{"no":2,"rounds":[{"no":11},{"no":12}]},
                                      {"no":3,"rounds":[]},{"no":4,"rounds":[{"no":31}]}])");
    const std::vector<Record> shown = shownChapters(chapters);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(pageOfRound(shown, 12), 1);
    EXPECT_EQ(pageOfRound(shown, 31), 0) << "a round of no shown chapter opens the first page";
}

TEST(StageHubRules, AChestIsClaimableByItsStarsAndClaimedByItsFlag) {
    const struct {
        const char* chapter;
        int chest;
        ChestState state;
        double stars;
    } cases[] = {
        {R"({"totalStar":10,"chapter_reward":[0,0,0]})", 1, ChestState::Claimable, 10},
        {R"({"totalStar":19,"chapter_reward":[0,0,0]})", 2, ChestState::Closed, 10},
        {R"({"totalStar":30,"chapter_reward":[1,0,0],"starnum1":5})", 1, ChestState::Claimed, 5},
        {R"({"totalStar":30,"chapter_reward":[1,0,0],"starnum3":27})", 3, ChestState::Claimable, 27},
        {R"({"totalStar":30})", 1, ChestState::Closed, 10}, // no flags: nothing to claim
    };
    // The flags count from 0 and the chests from 1, so [1,0,0] marks chest 1 as claimed and leaves
    // chest 3 to its stars. A starnum field sets the stars a chest needs: 30 reaches the 27 of
    // chest 3. Without one, chest 1 needs 10, and exactly 10 is enough. A claimed chest stays
    // claimed however many stars there are.
    for (const auto& [chapter, chest, state, stars] : cases) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(chestState(parse(chapter), chest), state);
        EXPECT_EQ(chestStars(parse(chapter), chest), stars);
    }
    const auto name = [](const Record& no) { return no.is(10001) ? std::string("コイン") : no.text(); };
    // The caller supplies the item names, and an item it does not know shows its number. Lines are
    // joined by a break, with none after the last.
    EXPECT_EQ(contentLines(parse("[[10001,500],[10040,3]]"), name), "コイン x500\n10040 x3");
}

// Day 1 is Monday and day 7 Sunday. Only all seven days give the whole-week text; six are still
// named one by one.
TEST(StageHubRules, OpenDaysAreNamedUnlessTheyAreTheWholeWeek) {
    EXPECT_EQ(openDaysText(parse("[1,2,3,4,5,6,7]")), "全曜日開放");
    EXPECT_EQ(openDaysText(parse("[6,7]")), "土/日 限定");
    EXPECT_EQ(openDaysText(parse("[1,2,3,4,5,6]")), "月/火/水/木/金/土 限定");
}

TEST(StageHubRules, DailyStagesOfTheDayComeFirstAndOnlyCountedTriesRunOut) {
    const Record stages = parse(R"({
        "1":{"no":1,"open":[2,4],"type":1,"img":"a"},
        "2":{"no":2,"open":[1],"type":1,"img":"b"},
        "3":{"no":3,"open":[1,3],"type":1},
        "4":{"no":4,"open":[1],"type":0,"img":""},
        "5":{"no":5,"type":0,"img":"c"}})");
    const Record status = parse(R"({"day_of_week":1,"challenge_times":{"1":2,"2":0}})");
    // With weekday 1, stages 2, 3 and 4 are open and come first by number, and stage 1, open on
    // days 2 and 4, follows. Stage 5 has no open days and drops out. A count of 0 closes stage 2,
    // while stage 3 has no count at all and stays open.
    const std::vector<DailyEntry> entries = dailyEntries(stages, status);
    ASSERT_EQ(entries.size(), 4U) << "a stage without open days is not listed";
    EXPECT_THAT((std::vector{entries[0].stage["no"].integer(), entries[1].stage["no"].integer(),
                             entries[2].stage["no"].integer(), entries[3].stage["no"].integer()}),
                testing::ElementsAre(2, 3, 4, 1));
    EXPECT_FALSE(entries[0].enabled) << "no tries left";
    EXPECT_EQ(entries[0].triesLeft, 0);
    // A stage of limited tries that the status does not count: no count, open by its weekday.
    EXPECT_TRUE(entries[1].enabled);
    EXPECT_FALSE(entries[1].triesLeft);
    EXPECT_EQ(difficultyPicture(entries[1]), "") << "a stage without banner has no difficulty picture";
    EXPECT_EQ(difficultyPicture(entries[0]), "image/document/dailystage/b_in.png");
    EXPECT_TRUE(entries[2].enabled);
    EXPECT_FALSE(entries[3].enabled) << "closed today, whatever its tries";
    EXPECT_EQ(entries[3].triesLeft, 2);
}

TEST(StageHubRules, DifficultiesAndGoodsSortByTheirKeyThenByNumber) {
    const Record difficulties = parse(R"([{"no":9,"round_no":1,"difficulty":2},{"no":7,"round_no":1,"difficulty":2},
                                          {"no":8,"round_no":1,"difficulty":1},{"no":6,"round_no":2,"difficulty":0}])");
    std::vector<int> order;
    // Only rows of round 1 are kept, so number 6 is missing although its difficulty is the lowest.
    // Number 8 leads by difficulty, and 7 and 9 tie and fall back to their numbers.
    for (const Record& row : difficultiesOf(difficulties, Record(1)))
        order.push_back(row["no"].integer());
    EXPECT_THAT(order, testing::ElementsAre(8, 7, 9));

    const Record shop = parse(R"({"3":[{"no":5,"order":2},{"no":4,"order":2},{"no":6,"order":1}]})");
    order.clear();
    // The shop is keyed by text, yet the number 3 finds the key "3". A key that is not there gives
    // an empty list.
    for (const Record& goods : shopGoods(shop, Record(3)))
        order.push_back(goods["no"].integer());
    EXPECT_THAT(order, testing::ElementsAre(6, 4, 5));
    EXPECT_TRUE(shopGoods(shop, Record(4)).empty());
}

TEST(StageHubRules, GoodsSayWhyTheyCannotBeBoughtAndHowManyCan) {
    // The closed state is told before the spent tries when both hold. A record without an open
    // field counts as open.
    EXPECT_EQ(unavailableReason(parse(R"({"times":0,"open":false})")), "まだ開放されていません");
    EXPECT_EQ(unavailableReason(parse(R"({"times":0,"open":true})")), "これ以上購入出来ません");
    EXPECT_EQ(unavailableReason(parse(R"({"times":2})")), std::nullopt);
    // The result is the smaller of what the money buys and the tries left: 25 at a price of 10
    // buys 2, under the limit of 5, and a limit of 1 cuts that to 1. A price of 0 gives 0, so
    // nothing is divided by it.
    EXPECT_EQ(mostPurchasable(25, parse(R"({"price":[10004,10],"times":5})")), 2);
    EXPECT_EQ(mostPurchasable(25, parse(R"({"price":[10004,10],"times":1})")), 1);
    EXPECT_EQ(mostPurchasable(0, parse(R"({"price":[10004,10],"times":5})")), 0);
    EXPECT_EQ(mostPurchasable(25, parse(R"({"price":[10004,0],"times":5})")), 0);
}

TEST(StageHubRules, EventPagesReadTheirRecordsSafely) {
    // A flag of false stops the event even with all its records, and a flag of true does not make
    // up for missing ones. Without a flag, the records alone decide.
    EXPECT_FALSE(eventRunning(parse(R"({"eventflag":false,"table_data":{},"event_info":{},"mission_data":[{}]})")));
    EXPECT_FALSE(eventRunning(parse(R"({"eventflag":true})"))) << "no records to show";
    EXPECT_TRUE(eventRunning(parse(R"({"table_data":{},"event_info":{},"mission_data":[{}]})")));
    // A favorite that is negative, zero or absent stands for none chosen and gives the default
    // leader 16.
    for (const Record& favorite : {Record(-1), Record(0), Record()})
        EXPECT_EQ(leaderPid(favorite), 16);
    EXPECT_EQ(leaderPid(Record(7)), 7);
    EXPECT_EQ(eventOffer(Record()), EventOffer::Gacha);
    EXPECT_EQ(eventOffer(Record(-2)), EventOffer::Gacha);
    EXPECT_EQ(eventOffer(Record(2)), EventOffer::Shop);
    EXPECT_EQ(eventOffer(Record(3)), EventOffer::None);
    EXPECT_EQ(missionState(1, Record(2)), MissionState::Cleared);
    EXPECT_EQ(missionState(2, Record(2)), MissionState::Current);
    EXPECT_EQ(missionState(3, Record(2)), MissionState::Ahead);
    // Progress is compared by chapter first and by stage only within chapter 3. Stage 3 of chapter
    // 2 is therefore lit although it is above stage_no, while stage 1 of chapter 4 is grey
    // although it is below.
    const Record progress = parse(R"({"max_chapter":3,"stage_no":2})");
    EXPECT_FALSE(dotGreyed(2, 3, progress));
    EXPECT_FALSE(dotGreyed(3, 2, progress));
    EXPECT_TRUE(dotGreyed(3, 3, progress));
    EXPECT_TRUE(dotGreyed(4, 1, progress));
}

} // namespace
} // namespace torva::old::battle
