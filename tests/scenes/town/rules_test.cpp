/*
 * Checks the rules of the town as plain calculations on records, with no game or server: the farm,
 * dispatch bonuses, synthesis, gems and the way into the arena. Small tables written as JSON stand
 * for the master data, and each holds rows that differ in one respect, so that a wrong result
 * points to one rule. Record lists are indexed from 1 here, whereas vectors start at 0.
 */
#include "scenes/common/dispatch/dispatch_rules.hpp"
#include "scenes/town/rules/facilities.hpp"
#include "scenes/town/rules/farm.hpp"
#include "scenes/town/rules/gems.hpp"
#include "scenes/town/rules/synthesis.hpp"

#include <gmock/gmock.h>

namespace torva::town {
namespace {

using testing::ElementsAre;

// The amount made is the time in hours times gen, rounded down and held to total: 3600 s at 6
// gives 6, 3599 s gives 5, and 5400 s would give 9 but stops at 8. A harvest opens at 600 s even
// if nothing is complete yet, and not in state 2. A time before the last harvest gives nothing,
// and a total of 0 must not break the division.
TEST(FarmRules, ProductionAndWhatShowsIt) {
    const struct {
        int elapsed, gen, total, state;
        int sent, crops, bars;
        bool harvestable;
    } cases[] = {{5400, 6, 8, 1, 8, 21, 4, true},  {3600, 6, 8, 1, 6, 15, 3, true}, {3599, 6, 8, 1, 5, 13, 2, true},
                 {599, 60, 80, 1, 9, 2, 0, false}, {600, 1, 8, 1, 0, 1, 0, true},   {9000, 6, 8, 2, 8, 21, 4, false},
                 {-3600, 6, 8, 1, 0, 0, 0, false}, {3600, 6, 0, 1, 0, 1, 0, true}};
    for (const auto& c : cases) {
        const Record state = Record::map({{"lv", "1"}, {"last_get_time", 0}, {"farm_state", c.state}});
        const Farm farm = Farm::from(Record::map({{"farm", state}, {"server_cur_point_time", c.elapsed}}),
                                     Record::list({Record::map({{"gen", c.gen}, {"total", c.total}})}));
        EXPECT_EQ(std::tuple(farm.totalProdFarm(), farm.crops(), farm.batteryBars(), farm.harvestable()),
                  std::tuple(c.sent, c.crops, c.bars, c.harvestable))
            << c.elapsed << " s of " << c.total;
    }
}

// A condition is met by enough members of its kind: the first row needs two of class_type 2, so
// one alone adds nothing. Three members meet the fourth row, but empty places do not count. Hence
// ace, medium and direct give 33.5 + 50 + 10 = 93.5, while two mediums and a direct give 60 + 50 +
// 10 = 120, held to 100. Condition 99 has no row and adds nothing.
TEST(DispatchRules, BonusAddsTheMetConditionsUpToAHundred) {
    const Record table = Record::parse(R"([{"type1":1,"type2":2,"value":2,"successrate":60},
        {"type1":2,"type2":1,"value":1,"successrate":50}, {"type1":3,"type2":3,"value":1,"successrate":"33.5"},
        {"type1":4,"value":3,"successrate":10}, {"type1":5,"value":0,"successrate":70}])");
    const DispatchMission mission{Record::parse(R"({"data":{"condition":[1,2,3,4,5,99]}})")};
    const Record medium = Record::map({{"class_type", 2}});
    const Record direct = Record::map({{"atk_type", 1}});
    const Record ace = Record::map({{"rank", 3}});
    const std::pair<std::vector<Record>, double> cases[] = {
        {{}, 0},       {{medium, {}, {}}, 0},         {{medium, medium}, 60},
        {{ace}, 33.5}, {{ace, medium, direct}, 93.5}, {{medium, medium, direct}, 100}};
    for (const auto& [members, rate] : cases)
        EXPECT_EQ(conditionCheck(mission, table, members, charaDispatchTraits).rate, rate);
    // With the partner traits, force_type meets the second row in place of atk_type, and the rank
    // of the ace no longer counts.
    EXPECT_EQ(conditionCheck(mission, table, {ace, Record::map({{"force_type", 1}})}, partnerDispatchTraits).rate, 50);
}

TEST(SynthesisRules, OffersKinWithAnEqualOrHigherAbility) {
    const SynthesisRules rules{
        Record::parse(R"({"1":{"limit_chara_no":0},"2":{"limit_chara_no":7},"3":{"limit_chara_no":8}})"),
        Record::parse(R"({"11":{"no":11,"skill_no":1,"rank":1,"next_skill":12},
            "12":{"no":12,"skill_no":1,"rank":2,"next_skill":15}, "15":{"no":15,"skill_no":1,"rank":5,"next_skill":-1},
            "21":{"no":21,"skill_no":2,"rank":1,"next_skill":-1}})")};
    const Record owned = Record::parse(R"([{"eid":1,"no":1,"equip_type":1,"sid":[12,21]},
        {"eid":2,"no":1,"equip_type":1,"sid":[11]}, {"eid":3,"no":1,"equip_type":1,"sid":[15]},
        {"eid":4,"no":1,"equip_type":1,"sid":[12],"hidden":1}, {"eid":5,"no":2,"equip_type":1,"sid":[12]},
        {"eid":6,"no":2,"equip_type":2,"sid":[12]}, {"eid":7,"no":3,"equip_type":2,"sid":[12]}])");
    const auto offered = [&](int base) {
        std::vector<int> ids;
        for (const Record& piece : rules.candidates(owned, owned[base]))
            ids.push_back(piece["eid"].integer());
        return ids;
    };
    // The base is eid 1 with abilities 12 and 21. Piece 2 has a lower rank, 4 is hidden, and 6 and
    // 7 are of another equip_type.
    EXPECT_THAT(offered(1), ElementsAre(3, 5));
    EXPECT_THAT(offered(3), ElementsAre());
    // Piece 5 is bound to character 7, so it takes piece 6 with the same limit in spite of the
    // other equip_type.
    EXPECT_THAT(offered(5), ElementsAre(6));

    const auto lines = rules.preview(owned[1], owned[1]);
    // Two abilities of 12 lead to 15. Ability 21 has no next one, and the lower 11 does not raise
    // 12.
    EXPECT_TRUE(lines.at(0).next["no"].is(15));
    EXPECT_TRUE(lines.at(1).next.absent());
    EXPECT_TRUE(rules.preview(owned[1], owned[2]).at(0).next.absent());
}

TEST(GemRules, FilterByTypeAndRefuseASecondUniqueGem) {
    const auto gems = heldGems(
        Record::parse(R"([{"no":1,"num":1},{"no":2,"num":2},{"no":3,"num":0},{"no":4,"num":1}])"),
        Record::parse(R"([{"equip_possible":[1],"duplicate_flag":1},{"equip_possible":[2],"duplicate_flag":0},{}])"));
    // Gem 3 has a count of 0 and gem 4 has no master row, so two are left.
    ASSERT_EQ(gems.size(), 2U);
    const Record equip = Record::parse(R"({"equip_type":1,"gem_no":[2,1]})");
    EXPECT_TRUE(suits(gems[0], equip) && wouldDuplicate(gems[0], equip));
    // Gem 2 is set already, but its duplicate_flag of 0 allows another.
    EXPECT_FALSE(suits(gems[1], equip) || wouldDuplicate(gems[1], equip));
    EXPECT_FALSE(wouldDuplicate(gems[0], Record::map({{"gem_no", ""}})));
}

TEST(FacilityRules, TheArenaChecksItsSwitchThenTheLevelThenTheSeason) {
    const auto entry = [](const char* reply, int level) {
        return Facilities::from(Record::parse(reply)).arenaEntry(level, 15);
    };
    // Level 1 is too low as well, so Closed shows that the switch is checked first.
    EXPECT_EQ(entry(R"({"arenaflag":0})", 1), ArenaEntry::Closed);
    // A missing arenaflag does not close the arena, and the level is judged before the missing
    // season.
    EXPECT_EQ(entry("{}", 14), ArenaEntry::LevelTooLow);
    EXPECT_EQ(entry(R"({"now_arena":{}})", 15), ArenaEntry::NoSeason);
    EXPECT_EQ(entry(R"({"arenaflag":2,"now_arena":{"no":1}})", 15), ArenaEntry::Open);
}

} // namespace
} // namespace torva::town
