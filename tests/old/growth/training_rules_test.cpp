/*
 * Checks the training rules as plain functions on small hand-written records, without a scene or a
 * server. The cases follow a training's course: reading the slots, choosing a unit and its books,
 * counting down and pricing an early finish, then showing the skill and filing the units
 * collected. No test shares state with another, so their order does not matter.
 */
#include "old/growth/training/rules/training.hpp"

#include <gtest/gtest.h>

namespace torva::old::growth::training {
namespace {

// Numbers sent as texts are converted, so "17" becomes 17, but cur_state must be the number 1
// itself: the text "1" leaves the second slot unused.
TEST(TrainingSlots, NumbersMayComeAsTextsAndOnlyTheNumberOneIsInUse) {
    const Record reply = Record::parse(R"({"skills": {"skill_lvup": [
        {"cur_state": 1, "resid": "100011", "pid": "17", "done_time": "1700000600"},
        {"cur_state": "1", "resid": 5, "pid": 18, "done_time": 0}]}})");
    const auto slots = readSlots(reply);
    ASSERT_TRUE(slots);
    EXPECT_TRUE((*slots)[0].inUse);
    EXPECT_EQ((*slots)[0].resid, 100011);
    EXPECT_EQ((*slots)[0].pid, 17);
    EXPECT_EQ((*slots)[0].doneTime, 1700000600);
    EXPECT_FALSE((*slots)[1].inUse) << "a text is not the number 1";
    // One entry where two slots are expected gives no result at all, not a half-filled one.
    EXPECT_FALSE(readSlots(Record::parse(R"({"skills": {"skill_lvup": [{"cur_state": 1}]}})")));
}

TEST(TrainingSlots, EachBuildTakesTheSlotsUnitsFromTheServersRecords) {
    // The client believed unit 20 stood in slot 1 and none in slot 2; the server says otherwise.
    Record userSkills = Record::parse(R"([{"pid": 20}, {"pid": -1}])");
    // Slot 1 still carries pid 20 although it is not in use. That leftover must be ignored, so the
    // slot reads -1 after the adoption.
    const std::array<SlotRecord, slotCount> slots{SlotRecord{.inUse = false, .pid = 20},
                                                  SlotRecord{.inUse = true, .resid = 1, .pid = 18, .doneTime = 5}};
    adoptSlotUnits(userSkills, slots);
    EXPECT_EQ(slotUnit(userSkills, 1), -1);
    EXPECT_EQ(slotUnit(userSkills, 2), 18);
    // A slot's pid is matched with a partner's "no", not with the partner's own pid: the 18 in
    // slot 2 rules out partner 5, whose no is 18.
    const Record partners = Record::parse(R"({"5": {"pid": 5, "no": 18}, "6": {"pid": 6, "no": 20}})");
    const auto units = pickableUnits(partners, userSkills);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]["no"].integer(), 20) << "the unit the server trains is left out, the freed one is back";
}

// The elapsed time comes off in one step, so 600 less 7 is 593, and 5 less 9 stops at 0. A
// remaining time of -1 is no countdown and stays -1.
TEST(TrainingSlots, TheCountdownSubtractsTheSecondsElapsedAndStopsAtZero) {
    struct Case {
        std::int64_t remaining, elapsed, left;
    };
    for (const Case& c : {Case{600, 1, 599}, Case{600, 7, 593}, Case{5, 9, 0}, Case{0, 3, 0}, Case{-1, 3, -1}})
        EXPECT_EQ(countDown(c.remaining, c.elapsed), c.left) << c.remaining << " less " << c.elapsed;
}

// Minutes are rounded up: 3600 seconds cost 60, 3601 cost 61, and 59 still cost 1. Zero or less
// costs nothing.
TEST(TrainingSlots, FinishingNowCostsACrystalForEachMinuteBegun) {
    struct Case {
        std::int64_t remaining, cost;
    };
    for (const Case& c : {Case{3600, 60}, Case{3601, 61}, Case{59, 1}, Case{60, 1}, Case{0, 0}, Case{-5, 0}})
        EXPECT_EQ(finishNowCost(c.remaining), c.cost) << c.remaining;
}

// Type 1 takes the 31xxx books and type 0 the 30xxx ones. The records list 31002 before 31001, so
// the result shows that the books are sorted by number.
TEST(ResearchBooks, TheSkillsTypeTakesItsFamilyInOrderOfNumber) {
    const Record items = Record::parse(R"({"31002": {"no": 31002, "num": 5}, "30001": {"no": 30001, "num": 3},
        "31001": {"no": 31001, "num": 0}, "32001": {"no": 32001, "num": 2}, "10001": {"no": 10001, "num": 9}})");
    const auto books = booksFor(items, 1);
    ASSERT_EQ(books.size(), 2u);
    EXPECT_EQ(books[0].no, 31001);
    EXPECT_EQ(books[0].owned, 0) << "a book held with none is still listed";
    EXPECT_EQ(books[1].no, 31002);
    // A type without any books held gives an empty list.
    EXPECT_TRUE(booksFor(items, 3).empty());
    EXPECT_EQ(booksFor(items, 0).size(), 1u);
}

TEST(ResearchBooks, TheCountKeepsWithinTheCapAndTheBooksOwned) {
    struct Case {
        int book;
        double owned;
        int limit;
    };
    // The limit is the smaller of the book's cap and the number owned. The second case is held
    // back by its 3 books, the others by caps of 10, 4 and 2.
    for (const Case& c : {Case{30001, 25, 10}, Case{30001, 3, 3}, Case{30002, 5, 4}, Case{30005, 5, 2}}) {
        BookCount count(bookCap(c.book), c.owned);
        // Twenty presses are more than any limit here, so plus() has to stop by itself.
        for (int press = 0; press < 20; ++press)
            count.plus();
        EXPECT_EQ(count.count(), c.limit) << c.book;
        EXPECT_DOUBLE_EQ(count.fraction(), 1.0) << "the knob reaches the right end at the limit";
        // Drags beyond either end are clamped: 1.5 gives the limit and -0.2 gives 1, since a count
        // of 0 is not offered.
        count.dragTo(1.5);
        EXPECT_EQ(count.count(), c.limit);
        count.dragTo(-0.2);
        EXPECT_EQ(count.count(), 1);
    }
    // A drag is measured on the cap and then cut to the books owned: 0.5 gives floor(5) + 1 = 6,
    // which becomes 3.
    BookCount three(10, 3);
    three.dragTo(0.5);
    EXPECT_EQ(three.count(), 3) << "min(floor(10 f) + 1, 3)";
    BookCount many(10, 25);
    // With enough books nothing is cut: floor(3.5) + 1 = 4.
    many.dragTo(0.35);
    EXPECT_EQ(many.count(), 4);
    EXPECT_EQ(many.cap(), 10);
}

TEST(SkillEntries, TheTopLevelShowsMaxAndLevelZeroNoExperience) {
    // The experience needed is looked up under the skill's current level, so level 9 shows 120 of
    // 1600.
    const Record levels = Record::parse(R"({"9": {"level": 9, "exp": 1600}})");
    const Record top = Record::parse(R"({"level": 10, "exp": 0})");
    const Record nine = Record::parse(R"({"level": 9, "exp": 120})");
    const Record zero = Record::parse(R"({"level": 0, "exp": 0})");
    EXPECT_EQ(experienceLine(top, levels), "MAX");
    EXPECT_FALSE(trainable(top));
    EXPECT_EQ(experienceLine(nine, levels), "120/1600");
    EXPECT_TRUE(trainable(nine));
    EXPECT_FALSE(experienceLine(zero, levels));
    EXPECT_TRUE(trainable(zero));
}

// The rate grows by level_rate for each level above the first: level 3 gives 1.8 + 2 * 0.1 = 2,
// written without a decimal part.
TEST(SkillEntries, TheDescriptionShowsTheRateAtTheSkillsLevel) {
    const Record skill = Record::parse(R"({"info": "敵単体に砲撃のrate倍のダメージ", "rate": 1.8, "level_rate": 0.1})");
    EXPECT_EQ(skillInfoAt(skill, 1), "敵単体に砲撃の1.8倍のダメージ");
    EXPECT_EQ(skillInfoAt(skill, 0), "敵単体に砲撃の1.8倍のダメージ") << "a skill not yet levelled counts as level 1";
    EXPECT_EQ(skillInfoAt(skill, 3), "敵単体に砲撃の2倍のダメージ");
    const Record units = Record::parse(R"([{"skill_list": [{"resid": 5, "level": 2}]},
                                           {"skill_list": [{"resid": "7", "level": 4}]}])");
    // A resid sent as the text "7" still matches the number 7. A skill that no unit has counts as
    // level 1.
    EXPECT_EQ(skillLevelIn(units, 7), 4);
    EXPECT_EQ(skillLevelIn(units, 9), 1);
}

TEST(Collection, AUnitWearingAnAvatarTakesTheNumberOfTheAvatarWhosePidItNames) {
    Record partners = Record::map();
    // Keyed by the avatars' own numbers, so a look-up by key would find the wrong one or none.
    const Record avatars = Record::parse(R"({"1": {"pid": 40, "no": 1017}, "40": {"pid": 41, "no": 1018}})");
    // Unit 7 names avatar pid 40, which is the record under key 1, so it takes 1017 and keeps its
    // own 17 in base_no. The record under key 40 has pid 41 and must not be chosen.
    fileCollectedUnits(partners, avatars, Record::parse(R"([{"pid": 7, "no": 17, "avatar_pid": 40},
        {"pid": 8, "no": 18, "avatar_pid": 99}, {"pid": 9, "no": 19, "avatar_pid": 0}])"));
    EXPECT_EQ(partners[7]["no"].integer(), 1017);
    EXPECT_EQ(partners[7]["base_no"].integer(), 17);
    EXPECT_EQ(partners[8]["no"].integer(), 18) << "no avatar record with that pid: its own number";
    EXPECT_EQ(partners[9]["no"].integer(), 19);
}

} // namespace
} // namespace torva::old::growth::training
