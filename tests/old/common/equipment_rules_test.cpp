/*
 * Checks the arithmetic and text building behind the equipment screens, with no window opened and
 * no request sent by the tests. The slot cases build a SlotCheck and pass it through the
 * improvement rules, where each Preview feeds the next run. The remaining cases give small records
 * and counts to the mix, sale and result helpers and compare the numbers or strings that come
 * back. Most expected values are worked by hand, so a change in rounding or in the treatment of a
 * missing field shows up here first.
 */
#include "old/common/equipment/evo_material_mix_window.hpp"
#include "old/common/equipment/sell_window.hpp"
#include "old/common/equipment/strengthening_result_window.hpp"
#include "old/common/rules/slot_improvement.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using slots::Preview;
using slots::SlotCheck;

// Only the level, its experience, the thresholds and usegem vary between cases; statusup and
// usegold are fixed. lvexp holds the experience each level takes, so its length is also the
// highest level that can be reached.
SlotCheck slotOf(int level, double exp, std::vector<double> lvexp, double usegem = 90) {
    SlotCheck check;
    check.slotno = 24010001;
    check.slotlv = level;
    check.slotexp = exp;
    check.lvexp = std::move(lvexp);
    check.statusup = 10;
    check.usegold = 20;
    check.usegem = usegem;
    return check;
}

TEST(SlotImprovement, AStatusRisesByTheRoundedUpShareTimesTheLevels) {
    struct Case {
        double value, statusup;
        int levels;
        double gain;
    };
    // Rounding up happens per level, before multiplying: 15 at 10 percent is 1.5, rounded to 2,
    // and two levels give 4, not 3. The 100 and 7 cases expect 8 because 100 * 0.07 in doubles
    // lands just above 7; three levels then give 24.
    for (const Case& c :
         {Case{20, 10, 1, 2}, Case{100, 7, 1, 8}, Case{100, 7, 3, 24}, Case{15, 10, 2, 4}, Case{0, 10, 2, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(slots::statusIncrease(c.value, c.statusup, c.levels), c.gain);
    }
}

TEST(SlotImprovement, ThePreviewGainsAtMostFiveLevelsARunAndStopsAtTheTop) {
    const SlotCheck check = slotOf(0, 0, {10, 10, 10, 10, 10, 10, 10, 10});
    Preview preview = slots::advance(check, {}, 1000);
    EXPECT_EQ(preview.added, 5);
    EXPECT_TRUE(preview.gained);
    // The earlier preview goes back in, so the run resumes at five levels. Three are left, which
    // makes 8 levels of 10 each: 80 consumed, however much of the 1000 remains.
    preview = slots::advance(check, preview, 1000);
    EXPECT_EQ(preview.added, 8) << "the rest follow at the next change, up to the last level";
    EXPECT_EQ(preview.consumed, 80);

    // A feed of 15 pays for one level only, but a run drops at most five, so 8 becomes 3 here. The
    // next run reaches 1 and leaves 15 - 10 = 5 towards the following level.
    preview = slots::advance(check, preview, 15);
    EXPECT_EQ(preview.added, 3) << "taking feed back walks the levels down, five a run as well";
    EXPECT_FALSE(preview.gained);
    preview = slots::advance(check, preview, 15);
    EXPECT_EQ(preview.added, 1);
    EXPECT_EQ(preview.remaining, 5);

    // Level 2 with two thresholds has no next level, so a feed of 5000 adds nothing.
    const SlotCheck top = slotOf(2, 0, {100, 200}, 0);
    EXPECT_EQ(slots::advance(top, {}, 5000).added, 0) << "nothing moves at the top";
}

TEST(SlotImprovement, TheExperienceOfAUnitAndTheUsesText) {
    const Record grades = Record::parse(R"({"1": 50, "2": 150})");
    // A value above zero wins over the grade table. A zero value falls back to the grade, 150 for
    // grade 2, and a grade with no entry counts as 0.
    EXPECT_EQ(slots::unitExperience(Record::parse(R"({"value": 400, "grade": 2})"), grades), 400);
    EXPECT_EQ(slots::unitExperience(Record::parse(R"({"value": 0, "grade": 2})"), grades), 150);
    EXPECT_EQ(slots::unitExperience(Record::parse(R"({"grade": 4})"), grades), 0);
    // A use with a count of 0 stays in the text, and the order of the input is kept.
    EXPECT_EQ(slots::usesText({{27010001, 3}, {24010003, 0}, {27010002, 1}}), "27010001*3-24010003*0-27010002*1");
}

TEST(SlotImprovement, TheAfterRecordRaisesOnlyListedStatusesThatBothHave) {
    const Record equipment = Record::parse(R"({"atk": 95, "def": 0, "luck": 3, "power": 160})");
    const Record material = Record::parse(R"({"atk": 20, "def": 10, "luck": 0, "matk": 30})");
    // Two levels at 10 percent of 20 add 2 * 2 = 4, so atk goes from 95 to 99. Power is not in the
    // list but rises by the gains really applied: 160 + 4. The 6 that matk would have brought is
    // left out, since the piece lacks that status.
    const Record after = slots::afterRecord(equipment, material, {"atk", "matk", "luck"}, 10, 2);
    EXPECT_EQ(after["atk"].number(), 99);
    EXPECT_EQ(after["def"].number(), 0) << "def is not raised by slots";
    EXPECT_TRUE(after["matk"].absent()) << "the piece has no matk";
    EXPECT_EQ(after["power"].number(), 164);
}

TEST(MaterialMix, TheCountIsHeldToWhatTheSourceAllows) {
    struct Case {
        int count, each;
        double owned;
        MixCount held;
    };
    // With 5 needed for each and 12 owned, two whole batches fit, so a request for 3 is held to 2
    // and nothing more can be added. Making needs a count of at least one; with 4 owned neither is
    // possible.
    for (const Case& c :
         {Case{0, 5, 12, {0, true, false}}, Case{1, 5, 12, {1, true, true}}, Case{2, 5, 12, {2, false, true}},
          Case{3, 5, 12, {2, false, true}}, Case{0, 5, 4, {0, false, false}}}) {
        SCOPED_TRACE(c.count);
        const MixCount held = holdMixCount(c.count, c.each, c.owned);
        EXPECT_EQ(held.count, c.held.count);
        EXPECT_EQ(held.canAdd, c.held.canAdd);
        EXPECT_EQ(held.canMake, c.held.canMake);
    }
}

TEST(SellWindow, TheListAndThePrice) {
    // Each entry reads id*no*qty, and a record without qty counts as one.
    EXPECT_EQ(sellList({Record::parse(R"({"id": 11, "no": 501})"), Record::parse(R"({"id": 12, "no": 502})"),
                        Record::parse(R"({"id": 13, "no": 503, "qty": 4})")}),
              "11*501*1-12*502*1-13*503*4");
    // The price is agold less bgold, 1500 - 500 = 1000. Without bgold the result is 0, not the
    // full 1500.
    EXPECT_EQ(salePrice(Record::parse(R"({"agold": 1500, "bgold": 500})")), 1000);
    EXPECT_EQ(salePrice(Record::parse(R"({"agold": 1500})")), 0);
}

class ResultRows : public EarlierGame {};

TEST_F(ResultRows, OnlyRisenPositiveValuesWithoutTheZeroAndEqualViews) {
    const Record before = Record::parse(R"({"atk": 10, "def": 5, "mr": 0, "luck": 2})");
    const Record after = Record::parse(R"({"atk": 14, "def": 5, "mr": 0, "luck": 2})");
    const auto keys = [](const std::vector<StatusRow>& rows) {
        std::vector<std::string> result;
        for (const StatusRow& row : rows)
            result.push_back(row.key);
        return result;
    };
    // With both flags off, only atk, which rises from 10 to 14, gets a row. The unchanged def and
    // luck and the zero mr are dropped; the next check turns both flags on and gets all four back.
    EXPECT_EQ(keys(resultRows(before, after, false, false)), std::vector<std::string>{"atk"});
    EXPECT_EQ(keys(resultRows(before, after, true, true)), (std::vector<std::string>{"atk", "def", "mr", "luck"}))
        << "in the order of the status names";
    EXPECT_EQ(resultWindowHeight(0, 20), 220);
    EXPECT_EQ(resultWindowHeight(10, 0), 270);
}

} // namespace
} // namespace torva::old
