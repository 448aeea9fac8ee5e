/*
 * Exercises the outfit rule functions directly, mostly on records parsed from short JSON texts,
 * with no scene opened. The selection rules answer through return values: which slots a unit has,
 * which bonus a piece earns, whether it may be listed or strengthened. Preparing, wearing and
 * removing write their results into the records passed in, so those tests read the same records
 * again afterwards. The wearing and removal tests apply several server replies in a row to one set
 * of records, so each step starts from the counts and wearers the step before left behind.
 */
#include "core/sorting.hpp"
#include "old/growth/outfit/rules/outfit.hpp"
#include "tests/old/growth/rules_fixture.hpp"

namespace torva::old::growth::outfit {
namespace {

using OutfitRules = GrowthRules;

Record parse(std::string_view json) {
    return Record::parse(json);
}

TEST_F(OutfitRules, AnEvolvedUnitTakesTheSlotsAndTheExclusiveBonusOfItsBase) {
    // Six rows carry the number 16, and two of them share order 1. The result is keyed by order,
    // not by position in the list: slots[1] is the row of order 1 and slots[2] the row of order 2,
    // though order 2 is listed first.
    const Record roles = parse(R"([{"name": 16, "order": 2, "type": 3}, {"name": 17, "order": 1, "type": 1},
        {"name": 16, "order": 1, "type": 1}, {"name": 16, "order": 3, "type": 2}, {"name": 16, "order": 4, "type": 4},
        {"name": 16, "order": 5, "type": 1}, {"name": 16, "order": 1, "type": 4}])");
    // No role row names 1016, so slots can only be found through base 16. The power_count of 1 is
    // what type_powerer is matched against below.
    const Record evolved = parse(R"({"no": 1016, "base": 16, "power_count": 1})");
    const Record slots = slotRoles(baseNumberOf(evolved), roles);
    EXPECT_EQ(slots.size(), 5);
    EXPECT_EQ(slots[1]["type"].integer(), 1) << "a sixth row of the unit is not taken";
    EXPECT_EQ(slots[2]["type"].integer(), 3);

    const Record row = parse(R"({"type": "atk", "val": 10, "power_val": 12, "special_val": 15})");
    struct Case {
        const char* piece;
        int shown;
        const char* label;
    };
    // The exclusive bonus outranks the power bonus: the fourth piece matches on both counts and
    // shows 15, not 12. The last piece names the evolved number 1016 instead of base 16 and earns
    // nothing, so the plain 10 stays without a label. type_powerer may be a list or a single
    // number.
    const Case cases[] = {
        {R"({"type_powerer": [3]})", 10, ""},
        {R"({"type_powerer": [1]})", 12, "勢力ボーナス"},
        {R"({"type_powerer": 1})", 12, "勢力ボーナス"},
        {R"({"type_powerer": [1], "special_unit": 16})", 15, "専用ボーナス"},
        {R"({"type_powerer": [2], "special_unit": 1016})", 10, ""},
    };
    for (const Case& c : cases) {
        const Bonus bonus = bonusOf(evolved, parse(c.piece));
        EXPECT_EQ(shownValue(row, bonus).integer(), c.shown) << c.piece;
        EXPECT_EQ(bonusLabel(bonus), c.label) << c.piece;
    }
}

TEST_F(OutfitRules, StrengtheningStopsAtTheCapOfTheQuality) {
    // Pairs on either side of the cap fix it exactly for two qualities: 9 for quality 1 and 21 for
    // quality 2. For quality 3 the cap lies above 29, and for quality 5 level 30 already reaches
    // it.
    const std::pair<const char*, bool> cases[] = {
        {R"({"quality": 1, "strenlevel": 9})", true},   {R"({"quality": 1, "strenlevel": 8})", false},
        {R"({"quality": 2, "strenlevel": 21})", true},  {R"({"quality": 2, "strenlevel": 20})", false},
        {R"({"quality": 3, "strenlevel": 29})", false}, {R"({"quality": 5, "strenlevel": 30})", true},
    };
    for (const auto& [piece, capped] : cases)
        EXPECT_EQ(atStrengthenCap(parse(piece)), capped) << piece;
}

TEST_F(OutfitRules, TheSelectionListsOnlyHeldPiecesOfTheSlotsKindThatTheUnitMayWearAndDoesNot) {
    const Record unit = parse(R"({"pid": 7, "masterData": {"type": 2}, "equip_list": {"1": {"eid": 11}}})");
    const Record role = parse(R"({"type": 1})");
    struct Case {
        const char* piece;
        bool listed;
    };
    // The first row shows that type_role may mix texts and numbers, and the second that a piece
    // worn by another unit (pid 9) is still offered. Each refused row breaks one condition; the
    // last shows that a missing hidden field does not count as 0.
    const Case cases[] = {
        {R"({"eid": 20, "hidden": 0, "masterData": {"type": 1, "type_role": ["2", 3]}})", true},
        {R"({"eid": 21, "hidden": 0, "pid": 9, "masterData": {"type": 1, "type_role": [2]}})", true},
        {R"({"eid": 11, "hidden": 0, "masterData": {"type": 1, "type_role": [2]}})", false},
        {R"({"eid": 22, "hidden": 0, "masterData": {"type": 1, "type_role": [1, 3]}})", false},
        {R"({"eid": 23, "hidden": 0, "masterData": {"type": 2, "type_role": [2]}})", false},
        {R"({"eid": 24, "hidden": 2, "masterData": {"type": 1, "type_role": [2]}})", false},
        {R"({"eid": 25, "masterData": {"type": 1, "type_role": [2]}})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listable(parse(c.piece), unit, role), c.listed) << c.piece;
}

TEST_F(OutfitRules, TheDefaultOrderRunsFromTheHighestSummedFirepowerWithTiesByNumber) {
    std::vector<Record> pieces;
    for (const char* json : {R"({"resid": 3, "status": [{"type": "atk", "val": 20}, {"type": "atk", "val": -5}]})",
                             R"({"resid": 1, "status": [{"type": "atk", "val": 10}, {"type": "atk", "val": 10}]})",
                             R"({"resid": 2, "status": [{"type": "atk", "val": 30}, {"type": "hp", "val": 99}]})"}) {
        Record piece = parse(json);
        // Fills in the piece itself: the summed values under sortStatus and the power_count taken
        // from type_powerer. The JSON gives only resid, yet the order below is read from no.
        prepareForSelection(piece, parse(R"({"type_powerer": [4]})"), parse(R"({"quality": 2})"));
        pieces.push_back(piece);
    }
    EXPECT_EQ(pieces[0]["sortStatus"]["atk"].integer(), 20) << "a value below 0 adds nothing";
    EXPECT_EQ(pieces[0]["power_count"].integer(), 4);
    const Record choice = defaultEquipSort();
    const std::vector<Record> sorted =
        tableSort(pieces, choice["sortKey"].text(), sortOrderNamed(choice["order"].text()),
                  {.child = choice["sortChild"].text()});
    std::vector<int> order;
    for (const Record& piece : sorted)
        order.push_back(piece["no"].integer());
    // The atk sums are 30 for piece 2 and 20 for both 1 and 3; the hp of 99 plays no part. Piece 3
    // was listed before piece 1, so the tie is settled by number and not by input order.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(OutfitRules, AUnitSpeaksFromTheFolderOfItsLastThreeDigits) {
    EXPECT_EQ(equipVoice(5, 1), "sound/document/voice/005/005_Equip1.wav");
    EXPECT_EQ(equipVoice(12, 2), "sound/document/voice/012/012_Equip2.wav");
    EXPECT_EQ(equipVoice(999, 1), "sound/document/voice/999/999_Equip1.wav");
    // 1012 keeps only 012, so it shares the files of unit 12; shorter numbers are padded with
    // zeros to three digits.
    EXPECT_EQ(equipVoice(1012, 2), "sound/document/voice/012/012_Equip2.wav");
    EXPECT_EQ(wearQuestion(std::nullopt), "装備しますか？");
    EXPECT_EQ(wearQuestion("ツバキ"), "ツバキが装備していますが付け替えますか？");
}

TEST_F(OutfitRules, WearingFromAStackSplitsItAndTakesThePieceOffItsFormerWearer) {
    Record partners = parse(R"({"1": {"pid": 1, "equip_list": {"2": {"eid": 40}}},
                               "2": {"pid": 2, "equip_list": {"3": {"eid": 50}}}})");
    Record equips = parse(R"({"30": {"eid": 30, "equip_num": 3, "pid": 0, "slot": 0},
                             "40": {"eid": 40, "equip_num": 1, "pid": 1, "slot": 2},
                             "50": {"eid": 50, "equip_num": 1, "pid": 2, "slot": 3}})");
    Record unit = partners["1"];
    // The reply gives the split-off piece its own eid, 31, while the stack keeps eid 30 and drops
    // from 3 to 2. Its pid and slot arrive as texts and have to be filed as numbers.
    const Record fromStack = parse(R"({"code": 0, "slot": 2, "wear_equip": {"eid": 31, "pid": "1", "slot": "2"},
                                      "chara_status": {"fp": 900}, "chara_statusDetail": {}})");
    const Record worn = fileWear(partners, unit, equips, equips["30"], true, fromStack);
    EXPECT_EQ(equips["30"]["equip_num"].integer(), 2);
    EXPECT_TRUE(worn.sharesObjectWith(equips["31"]));
    EXPECT_EQ(equips["31"]["pid"], Record(1)) << "numbers, not texts";
    EXPECT_EQ(equips["40"]["pid"].integer(), 0) << "the piece that stood there comes off";
    EXPECT_EQ(unit["equip_list"]["2"]["eid"].integer(), 31);
    EXPECT_EQ(unit["status"]["fp"].integer(), 900);

    // The old_chara fields name the former wearer, so unit 2 loses its slot 3 and takes the status
    // of 100. Nothing is split this time: record 50 itself moves to slot 4.
    const Record fromOther = parse(R"({"code": 0, "slot": 4, "wear_equip": {"eid": 50, "pid": 1, "slot": 4},
        "chara_status": {"fp": 950}, "old_chara_pid": 2, "old_chara_slot": 3, "old_chara_status": {"fp": 100}})");
    (void)fileWear(partners, unit, equips, equips["50"], false, fromOther);
    EXPECT_EQ(equips["50"]["slot"].integer(), 4);
    EXPECT_TRUE(partners["2"]["equip_list"]["3"].absent());
    EXPECT_EQ(partners["2"]["status"]["fp"].integer(), 100);
}

TEST_F(OutfitRules, APieceTakenOffRejoinsItsStackAndAllComeOffAtOnce) {
    Record unit = parse(R"({"pid": 1, "equip_list": {"1": {"eid": 5}, "2": {"eid": 6}, "3": 7}})");
    Record equips = parse(R"({"4": {"eid": 4, "equip_num": 2}, "5": {"eid": 5, "pid": 1, "slot": 1},
                             "6": {"eid": 6, "pid": 1, "slot": 2}, "7": {"eid": 7, "pid": 1, "slot": 3}})");
    // equip_multi_eid names the stack that takes the piece back: record 5 disappears and stack 4
    // grows from 2 to 3.
    fileRemoval(unit, equips, equips["5"], parse(R"({"code": 0, "slot": 1, "equip_multi_eid": 4})"));
    EXPECT_TRUE(equips["5"].absent());
    EXPECT_EQ(equips["4"]["equip_num"].integer(), 3);
    EXPECT_TRUE(unit["equip_list"]["1"].absent());
    // A reply that names the piece itself as its stack deletes nothing.
    fileRemoval(unit, equips, equips["6"], parse(R"({"code": 0, "slot": 2, "equip_multi_eid": 6})"));
    EXPECT_EQ(equips["6"]["pid"].integer(), 0);

    // Puts piece 6 back on, so that the removal of everything meets both forms of entry: a map
    // with an eid in slot 2 and the bare number 7 in slot 3.
    unit.child("equip_list").set("2", parse(R"({"eid": 6})"));
    // The keys of hidden_eid are the records to delete. The value in equip_multi_eid is the
    // stack's new total, not an amount to add: stack 4 stood at 3 and ends at 4, not 7. Piece 6 is
    // in neither map, so its record stays, merely unworn.
    fileRemoveAll(unit, equips, parse(R"({"code": 0, "hidden_eid": {"7": 1}, "equip_multi_eid": {"4": 4}})"));
    EXPECT_TRUE(unit["equip_list"].empty());
    EXPECT_TRUE(equips["7"].absent()) << "a bare number names the piece too";
    EXPECT_EQ(equips["6"]["slot"].integer(), 0);
    EXPECT_EQ(equips["4"]["equip_num"].integer(), 4);
}

} // namespace
} // namespace torva::old::growth::outfit
