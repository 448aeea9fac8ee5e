/*
 * Checks the squad rules as plain functions on hand-written records, with no scene opened and no
 * server asked. squadEntryOf turns a posted record into a SquadEntry, and that entry, with a map
 * of squads under their numbers and the partners, decides titles, paging, the picker, removals,
 * totals and the squad that sets out. A squad's lists are read from slot 1, not 0.
 */
#include "old/growth/parts/squad_requests.hpp"
#include "old/growth/rules/enhance.hpp"
#include "old/growth/rules/squads.hpp"
#include "platform/runtime.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace torva::old::growth {
namespace {

class SquadRules : public testing::Test {
protected:
    // Members are built in order, so the runtime stands before partners is parsed and goes after
    // it.
    Runtime runtime{RuntimeOptions{}};

    /// Units 1 to 3 front (types 1 to 3), 4 and 5 back; unit 2 wears an avatar and is listed under its number.
    Record partners = Record::parse(R"({
        "1": {"pid": 1, "no": 16, "masterData": {"type": 1}, "status": {"fp": 900, "cost": 3, "hp": 900}},
        "2": {"pid": 2, "no": 1016, "masterData": {"type": 2}, "status": {"fp": 700, "cost": 4, "hp": 800}},
        "3": {"pid": 3, "no": 18, "masterData": {"type": 3}, "status": {"fp": 500, "cost": 5, "hp": 700}},
        "4": {"pid": 4, "no": 19, "masterData": {"type": 4}, "status": {"fp": 400, "cost": 2, "hp": 600}},
        "5": {"pid": 5, "no": 20, "masterData": {"type": 6}, "status": {"fp": 300, "cost": 1, "hp": 500}}})");

    // Writes the same list as ids and as numbers, so a squad made here carries ids in team_no, not
    // the partners' own "no" values.
    static Record team(std::string pids) {
        return Record::parse(R"({"team_pid": [)" + pids + R"(], "team_no": [)" + pids + "]}");
    }
};

TEST_F(SquadRules, TheEntryTitlesAndPagesItsRange) {
    const SquadEntry plain = squadEntryOf(Record::map());
    EXPECT_EQ(plain.kind, "normal");
    EXPECT_EQ(squadTitle(plain, 1), "編成");
    EXPECT_EQ(pagedSquad(plain, 1, 1), 1);
    const SquadEntry unions = squadEntryOf(Record::parse(R"({"case": "union", "team_id": 10, "team_num": 3})"));
    EXPECT_EQ(squadTitle(unions, 10), "編成1");
    EXPECT_EQ(squadTitle(unions, 12), "編成3");
    // Paging wraps within the entry's range, here squads 10 to 12: one on from 12 is 10, and one
    // back from 10 is 12. The plain entry above pages from 1 to itself.
    EXPECT_EQ(pagedSquad(unions, 12, 1), 10);
    EXPECT_EQ(pagedSquad(unions, 10, -1), 12);
    const SquadEntry event =
        squadEntryOf(Record::parse(R"({"case": "event", "team_id": 5, "team_num": 3, "team_flag": false})"));
    EXPECT_EQ(squadTitle(event, 6), "部隊2");
    EXPECT_FALSE(event.editable);
    EXPECT_EQ(squadEntryOf(Record::parse(R"({"team_id": 0})")).first, 1) << "a number not above 0 is not taken";
}

TEST_F(SquadRules, TheCursorEndsOnTheLastOfSlotOneTheFirstEmptySlotAndTheKeptSlot) {
    struct Case {
        const char* slots;
        std::optional<int> kept;
        int cursor;
    };
    // The cursor is the greatest of 1, the first empty slot and the kept slot. With slot 6 empty
    // and 2 kept it is 6; with 3 empty and 5 kept it is 5; a full squad with nothing kept gives 1.
    for (const Case& c : {Case{"1,2,3,4,5,6", std::nullopt, 1}, Case{"1,-1,3,-1,5,6", std::nullopt, 2},
                          Case{"1,2,3,4,5,-1", 2, 6}, Case{"1,2,-1,4,5,6", 5, 5}, Case{"-1,-1,-1,-1,-1,-1", 4, 4}}) {
        EXPECT_EQ(cursorSlot(team(c.slots)["team_no"], c.kept), c.cursor) << c.slots;
    }
}

TEST_F(SquadRules, ThePickerOffersTheSlotsRowAndLeavesPlacedUnitsOut) {
    Record teams = Record::map();
    teams.set(1, team("1,-1,-1,-1,-1,-1"));
    teams.set(6, team("3,-1,-1,-1,-1,-1"));
    auto pids = [](const std::vector<Record>& units) {
        std::vector<int> out;
        for (const Record& unit : units)
            out.push_back(unit["pid"].integer());
        return out;
    };
    const SquadEntry plain;
    // Slot 2 is in the front row, so types 1 to 3 are offered, less unit 1, which squad 1 already
    // holds. Slot 4 gets the back types, 4 and 6 here.
    EXPECT_EQ(pids(pickerUnits(partners, teams, plain, 1, 2)), (std::vector{2, 3}));
    EXPECT_EQ(pids(pickerUnits(partners, teams, plain, 1, 4)), (std::vector{4, 5}));
    // Another squad's units are offered outside the events.
    EXPECT_EQ(pids(pickerUnits(partners, teams, plain, 6, 1)), (std::vector{1, 2}));
    // An event squad's unit is barred from every event squad.
    const SquadEntry event = squadEntryOf(Record::parse(R"({"case": "event", "team_id": 5, "team_num": 3})"));
    // The range is 5 to 7, so unit 3 in squad 6 is barred from squad 5, while unit 1 stays on
    // offer because squad 1 lies outside the range. Squad 5 itself has no record in the map.
    EXPECT_EQ(pids(pickerUnits(partners, teams, event, 5, 1)), (std::vector{1, 2}));
}

TEST_F(SquadRules, RemovalsKeepOneUnitWhereTheSquadMustHoldOne) {
    const SquadEntry plain;
    const SquadEntry event = squadEntryOf(Record::parse(R"({"case": "event", "team_id": 5, "team_num": 3})"));
    EXPECT_EQ(removalOf(plain, 1, 3, false), Removal::Nothing);
    // With one unit left the removal is refused, with two it is allowed. In an event the first
    // squad of the range must keep one; squad 6 may be emptied.
    EXPECT_EQ(removalOf(plain, 1, 1, true), Removal::KeepOne);
    EXPECT_EQ(removalOf(plain, 1, 2, true), Removal::Allowed);
    EXPECT_EQ(removalOf(event, 5, 1, true), Removal::KeepOneInFirstEventSquad);
    EXPECT_EQ(removalOf(event, 6, 1, true), Removal::Allowed);
    EXPECT_EQ(removalText(Removal::KeepOne), "1人以上編成しておく必要があります");
    EXPECT_EQ(removalText(Removal::KeepOneInFirstEventSquad), "1部隊目は1人以上編成しておく必要があります");
}

TEST_F(SquadRules, ASavedSquadHoldsTheUnitNumbersThatTheUnitsShow) {
    Record squad = team("-1,-1,-1,-1,-1,-1");
    fileSquadSave(squad, Record::parse(R"({"code": 0, "team_info": {"team_pid": [2, 1, -1, 4, 99, -1]},
                                            "team_hp": ""})"),
                  partners);
    // The unit that wears an avatar stands under the avatar's number; an id that names no unit leaves its slot empty.
    EXPECT_EQ(squad["team_no"], Record::parse("[1016, 16, -1, 19, -1, -1]"));
    EXPECT_EQ(squad["team_pid"], Record::parse("[2, 1, -1, 4, -1, -1]"));
    EXPECT_EQ(teamPidText(squad["team_pid"]), "2,1,-1,4,-1,-1");
    // placeInSlot takes a unit's id and fills both lists, finding the number in partners: id 3
    // gives 18. The id -1 empties the slot in both.
    placeInSlot(squad, 3, Record(3), partners);
    EXPECT_EQ(squad["team_no"][3].integer(), 18);
    placeInSlot(squad, 1, Record(-1), partners);
    EXPECT_EQ(squad["team_pid"][1].integer(), -1);
    EXPECT_EQ(squad["team_no"][1].integer(), -1);
}

TEST_F(SquadRules, TotalsCountTheSquadShownOrTheWholeEventRange) {
    Record teams = Record::map();
    teams.set(1, team("1,2,-1,4,-1,-1"));
    teams.set(5, team("1,-1,-1,-1,-1,-1"));
    teams.set(6, team("3,-1,-1,5,-1,-1"));
    teams.set(7, team("-1,-1,-1,-1,-1,-1"));
    const SquadTotals plain = squadTotals(SquadEntry{}, teams, 1, partners);
    // Units 1, 2 and 4 give 900 + 700 + 400 power and 3 + 4 + 2 fuel; the empty slots add nothing.
    EXPECT_EQ(plain.power, 2000);
    EXPECT_EQ(plain.fuel, 9);
    EXPECT_EQ(plain.units, 3);
    const SquadEntry event = squadEntryOf(Record::parse(R"({"case": "event", "team_id": 5, "team_num": 3})"));
    // Squad 5 gives 3 for unit 1, squad 6 gives 5 and 1 for units 3 and 5, and the empty squad 7
    // gives nothing.
    EXPECT_EQ(squadTotals(event, teams, 5, partners).fuel, 3 + 5 + 1);
    // A union squad costs no fuel, though squad 1 holds three units.
    EXPECT_EQ(squadTotals(squadEntryOf(Record::parse(R"({"case": "union"})")), teams, 1, partners).fuel, 0);
}

TEST_F(SquadRules, AUnionSortieCountsItsRestingUnits) {
    partners[1].set("union_battle_start", 1000);
    partners[2].set("union_battle_start", 3000);
    partners[4].set("union_battle_start", 100);
    // At 4000, with a rest of 3600, unit 1 rests until 4600 and unit 2 until 6600, while unit 4
    // was free at 3700. Two resting units at 5 each make the cost of 10.
    const UnionSortie sortie = unionSortieOf(team("1,2,-1,4,-1,-1"), partners, 4000, 3600, 5);
    EXPECT_EQ(sortie.units, 3);
    EXPECT_EQ(sortie.resting, 2);
    EXPECT_EQ(sortie.cost, 10);
    EXPECT_EQ(unionSortieQuestion(sortie),
              "休憩中のユニットが2体含まれています。\nクリスタルを10個消費して出撃しますか？");
    EXPECT_EQ(restText(restLeft(partners[1], 4000, 3600)), "0:10:00");
    EXPECT_EQ(restText(3661), "1:01:01");
    EXPECT_EQ(restText(-20), "0:00:00");
    EXPECT_EQ(unionSortieRequest(team("1,2,-1,4,-1,-1")["team_pid"], 10).string(),
              "reqcode@4698&team_pid@1,2,-1,4,-1,-1&recovery@10");
}

TEST_F(SquadRules, FuelAndTheEventSquadThatSetsOut) {
    EXPECT_TRUE(fuelEnough(12, 12));
    EXPECT_FALSE(fuelEnough(11, 12));
    const SquadEntry event = squadEntryOf(Record::parse(R"({"case": "event", "team_id": 5, "team_num": 3})"));
    Record teams = Record::map();
    teams.set(5, team("1,-1,-1,-1,-1,-1"));
    teams.set(6, team("-1,3,-1,-1,-1,-1"));
    teams.set(7, team("4,-1,-1,-1,-1,-1"));
    teams[5].set("team_hp", Record::parse(R"({"1": {"hp": 0}})"));
    teams[6].set("team_hp", Record::parse(R"({"3": {"hp": 10}})"));
    // Squad 5's one unit has 0 HP, so squad 6 is the first of the range with a unit alive. Once
    // all three are down, the choice falls back to the first of the range.
    EXPECT_EQ(eventSortieSquad(event, teams), 6);
    teams[6].set("team_hp", Record::parse(R"({"3": {"hp": 0}})"));
    teams[7].set("team_hp", Record::parse(R"({"4": {"hp": 0}})"));
    EXPECT_EQ(eventSortieSquad(event, teams), 5) << "every squad down";
    teams[5].set("team_hp", Record(""));
    EXPECT_EQ(eventSortieSquad(event, teams), 5) << "no HP kept: all alive";
}

TEST_F(SquadRules, HpGaugesFillByTheShareLeftAndOfferAHealBelowTheMaximum) {
    const Record state = Record::parse(R"({"1": {"hp": 450}, "2": {"hp": 0}, "3": {"hp": 900}})");
    struct Case {
        Record hp;
        int pid;
        double full, fill, max;
        bool heal;
    };
    // The fill is the HP kept over the full HP: 450 of 900 gives 0.5. With no HP kept the unit
    // counts as whole. The last case passes a full HP of 0, where a bare division would be
    // infinite; the fill is then 0 and the maximum 900.
    for (const Case& c :
         {Case{state, 1, 900, 0.5, 900, true}, Case{state, 2, 800, 0, 800, true}, Case{state, 3, 900, 1, 900, false},
          Case{Record(""), 1, 900, 1, 900, false}, Case{state, 3, 0, 0, 900, false}}) {
        const HpGauge gauge = hpGaugeOf(c.hp, Record(c.pid), c.full);
        EXPECT_TRUE(std::isfinite(gauge.fill));
        EXPECT_EQ(gauge.fill, c.fill) << c.pid;
        EXPECT_EQ(gauge.max, c.max) << c.pid;
        EXPECT_EQ(gauge.healable, c.heal) << c.pid;
    }
    // The number is padded to three digits in both the folder and the file name.
    EXPECT_EQ(teamingVoice(16), "sound/document/voice/016/016_Teaming.wav");
}

} // namespace
} // namespace torva::old::growth
