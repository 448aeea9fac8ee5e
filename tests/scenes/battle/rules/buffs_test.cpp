/*
 * Tests the buff rules without a scene, on units placed in a Bench. Buffs are given as the JSON
 * lists the game data uses, where buff_type and val_no together choose the effect. A test then
 * ends a turn, lets a unit act or changes hp directly, and reads the unit's values or the events
 * recorded in shown. The numbers are chosen so that a wrong order, rounding or second application
 * gives another result.
 */
#include "scenes/battle/rules/actions.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/display_rules.hpp"
#include "scenes/battle/rules/health.hpp"
#include "tests/scenes/battle/rules/fixtures.hpp"

namespace torva::battle {
namespace {

// Bench is a base and so is built before the members, which lets them place their units on its
// field. In the recorded events the hero is p1 and the foe e0.
struct BattleBuffs : testing::Test, Bench {
    Unit& hero = player(fighter("{'atk':1000}"));
    Unit& foe = enemy();

    void endTurn(Unit& unit) { countDown(*field, unit, Gathering({})); }
    void takeAction(Unit& unit) {
        field->steps.run([&] { act(*field, unit, [] {}); });
    }
};

TEST_F(BattleBuffs, RecordsStandSideBySideAndRunOutByThemselves) {
    // At level 3 the second rate is 0.1 + 2 * 0.05 = 0.2. With the first 0.1 that makes 1000 * 1.3
    // = 1300 attack, and 1200 once the one-turn record has run out.
    give(hero,
         "[{'buff_type':1,'val_no':2,'rate':0.1,'rate_type':2,'turn':1},"
         "{'buff_type':1,'val_no':2,'rate':0.1,'level_rate':0.05,'rate_type':2,'turn':2,'info':'+rate%'},"
         "{'buff_type':4,'val_no':4,'turn':1},{'buff_type':5,'val_no':9,'turn':1}]",
         3);
    EXPECT_EQ(hero.status[Stat::Atk], 1300);
    // This state takes 10000 off the speed of 100, and its end gives exactly that back.
    EXPECT_EQ(hero.status[Stat::Speed], -9900);
    EXPECT_EQ(hero.attackCountMax, 2);
    endTurn(hero);
    EXPECT_EQ(hero.status[Stat::Atk], 1200);
    EXPECT_EQ(hero.status[Stat::Speed], 100);
    EXPECT_EQ(hero.attackCountMax, 1);
    const auto lines = stateLines(hero, "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].description + lines[0].duration, "+20%残り1ターン");
}

TEST_F(BattleBuffs, StatesStackExcludeAndWardOffEachOther) {
    const struct {
        const char* first;
        int abnormal;
        std::size_t entriesAfterThreeTries;
    } cases[] = {{"[]", 1, 3},
                 {"[]", 2, 1},
                 {"[{'buff_type':4,'val_no':7}]", 1, 0},
                 {"[{'buff_type':4,'val_no':6}]", 7, 0},
                 {"[{'buff_type':4,'val_no':5}]", 9, 0},
                 {"[{'buff_type':3,'val_no':1,'rate':100}]", 1, 0},
                 {"[{'buff_type':5,'val_no':15,'condition':2}]", 1, 1}};
    for (const auto& c : cases) {
        // A new unit for each row, so no state carries over. The first state piles up to three
        // entries and the second stays at one; the wards let none through, except the last, which
        // stops two tries and admits the third.
        Unit& unit = enemy();
        give(unit, c.first);
        for (int i = 0; i < 3; ++i)
            give(unit, fmt::format("[{{'buff_type':4,'val_no':{}}}]", c.abnormal));
        EXPECT_EQ(unit.entries(*stateOf(BuffType::Abnormal, c.abnormal)).size(), c.entriesAfterThreeTries) << c.first;
    }
}

TEST_F(BattleBuffs, EachCancelTakesItsOwnKindAndNothingLocked) {
    // The names listed are those that remain. Code 1 removes up and counter, code 2 down and
    // frail, code 3 poison and frail. The locked buff survives all three.
    for (const auto& [code, left] :
         {std::pair{1, "down lock poison frail "}, {2, "up lock poison counter "}, {3, "up down lock counter "}}) {
        Unit& unit = enemy();
        give(unit,
             "[{'buff_type':1,'val_no':2,'rate':5,'info':'up'},{'buff_type':1,'val_no':2,'rate':-5,'info':'down'},"
             "{'buff_type':1,'val_no':2,'rate':5,'is_lock':1,'info':'lock'},{'buff_type':4,'val_no':1,'info':'poison'},"
             "{'buff_type':5,'val_no':2,'info':'counter'},{'buff_type':5,'val_no':14,'info':'frail'}]");
        give(unit, fmt::format("[{{'buff_type':7,'val_no':{}}}]", code));
        std::string names;
        for (const StateLine& line : stateLines(unit, ""))
            names += line.description + " ";
        EXPECT_EQ(names, left);
    }
}

TEST_F(BattleBuffs, AListStopsAtATriggerAnUnmetConditionOrNoTarget) {
    for (const char* stop :
         {"{'trigger_type':8}", "{'trigger_type':3,'trigger_val':2}", "{'buff_type':6,'val_no':2,'target_type':1}"})
        give(hero, fmt::format("[{},{{'buff_type':1,'val_no':2,'rate':5}}]", stop));
    // Each list ends in a valid attack buff, which must not be applied once the entry before it
    // has stopped the list.
    EXPECT_TRUE(hero.buffs.empty());
    // An unknown val_no is only skipped: the entry after it still applies, as its own trigger is
    // met.
    give(hero, "[{'buff_type':1,'val_no':99},{'buff_type':1,'val_no':2,'rate':5,'trigger_type':4,'trigger_val':1}]");
    EXPECT_EQ(hero.buffs.size(), 1u);
}

TEST_F(BattleBuffs, AStoredTriggerIsScaledAndLevelledOnce) {
    // The acting skill has level 5, while the buff was given at level 3. The stored rate must stay
    // 0.25 + 2 * 0.125 = 0.5, which makes 500 of 1000; levelled by the skill it would be 0.75 and
    // give 750.
    hero.activeSkills.push_back({.level = 5, .action = SkillAction::Nothing});
    give(hero, "[{'buff_type':1,'val_no':3,'rate':0.25,'level_rate':0.125,'rate_status':2,'trigger_type':9}]", 3);
    takeAction(hero);
    EXPECT_EQ(hero.status[Stat::Def], 500);
}

TEST_F(BattleBuffs, AnHpChangeNeverFellsAndLeavesNoTrace) {
    give(hero, "[{'buff_type':1,'val_no':1,'rate':500,'turn':1}]");
    EXPECT_EQ(hero.hp(), 1500);
    give(hero, "[{'buff_type':1,'val_no':1,'rate':-4000,'turn':2}]");
    // Both hp and maximum stop at 1. When the changes run out the maximum returns to 1000, but the
    // lost hp does not come back.
    EXPECT_EQ(std::pair(hero.hp(), hero.status.maxHp), std::pair(1.0, 1.0));
    endTurn(hero);
    endTurn(hero);
    EXPECT_EQ(std::pair(hero.hp(), hero.status.maxHp), std::pair(1.0, 1000.0));
}

TEST_F(BattleBuffs, PoisonAndHealsAreWholeNumbers) {
    give(hero, "[{'buff_type':4,'val_no':1,'rate':100.7},{'buff_type':5,'val_no':13,'rate':0.25},{'buff_type':5,'val_"
               "no':3,'rate':10}]");
    endTurn(hero);
    give(hero, "[{'buff_type':6,'val_no':1,'rate':7}]");
    // Fractions are dropped: poison 100.7 takes 100. The state with rate 0.25 raises heals by a
    // quarter, so 10 becomes 12.5 and heals 12, and 7 becomes 8.75 and heals 8. From 1000 hp that
    // leaves 920.
    EXPECT_EQ(shown.all("number"), "p1:100 p1:12 p1:8");
    EXPECT_EQ(hero.hp(), 920);
}

TEST_F(BattleBuffs, TheFallAndItsHooksRunOncePerDeath) {
    give(hero, "[{'buff_type':5,'val_no':4,'rate':10,'condition':5,'condition_val1':1,'condition_val2':2}]");
    give(foe, "[{'buff_type':4,'val_no':1,'rate':2000},{'buff_type':4,'val_no':1,'rate':5},{'buff_type':4,'val_no':2,'"
              "rate':5}]");
    endTurn(foe);
    // The first poison already kills. The entries after it must not bring about a second fall or
    // run the hero's hook, worth 10 attack, again.
    EXPECT_EQ(shown.all("fall"), "e0");
    EXPECT_EQ(hero.status[Stat::Atk], 1010);

    // The revival comes from a new ally of the fallen foe. It gives 1000 * 0.3335 = 333.5 hp,
    // which becomes 334, and clears the poison.
    give(enemy(), "[{'buff_type':6,'val_no':2,'rate':0.3335,'target_type':1}]");
    EXPECT_EQ(shown.all("revive"), "e0");
    EXPECT_EQ(foe.hp(), 334);
    EXPECT_FALSE(foe.has(State::Poison));
    // Being revived, the foe can die once more, and this second death runs the hook again: 1020.
    give(foe, "[{'buff_type':6,'val_no':3}]");
    EXPECT_EQ(hero.status[Stat::Atk], 1020);
}

TEST_F(BattleBuffs, GutsOutlastsAWholeVolleyAndALimiterFiresOnce) {
    give(foe, "[{'buff_type':5,'val_no':7,'condition':1}]");
    // The true marks a hit with more of the volley to come, so guts holds at 1 hp and is kept. The
    // last hit uses it up.
    addHP(*field, foe, -5000, true);
    addHP(*field, foe, -5000);
    EXPECT_EQ(foe.hp(), 1);
    EXPECT_FALSE(foe.has(State::Guts));

    give(hero, "[{'buff_type':5,'val_no':12,'rate':50,'condition':0.5,'condition_val1':6,'condition_val2':1}]");
    // The limiter waits for half of 1000 hp. At 501 nothing happens; the next hit leaves 100, and
    // the heal of 50 makes it 150.
    addHP(*field, hero, -499);
    EXPECT_EQ(hero.hp(), 501);
    addHP(*field, hero, -401);
    EXPECT_EQ(hero.hp(), 150);
}

TEST_F(BattleBuffs, ChargeIsClampedAndAFullGaugeIsKept) {
    // With a charge time of 3 the count stays between 0 and 3, so 1 - 2 gives 0 and 1 + 9 gives 3.
    // A full gauge is not lowered, but a count of -1 may rise to 0.
    for (const auto& [before, gain, after] : {std::tuple{1, -2, 0}, {3, -2, 3}, {1, 9, 3}, {-1, 1, 0}}) {
        hero.activeSkills = {{.chargeTime = 3, .chargeCount = before}};
        give(hero, fmt::format("[{{'buff_type':6,'val_no':4,'rate':{}}}]", gain));
        EXPECT_EQ(hero.activeSkills[0].chargeCount, after);
    }
}

TEST_F(BattleBuffs, OnHitStatesWidenDoubleAndPoisonANormalAttack) {
    Unit& ghost = enemy();
    hero.status[Stat::Atk] = 10;
    give(hero, "[{'buff_type':8,'val_no':7},{'buff_type':8,'val_no':6},"
               "{'buff_type':8,'val_no':4,'rate':9,'condition':2,'condition_val1':1,'condition_val2':100,'condition_"
               "val3':2}]");
    give(foe, "[{'buff_type':5,'val_no':11,'rate':1,'condition':2},{'buff_type':5,'val_no':2,'condition':1}]");
    give(ghost, "[{'buff_type':5,'val_no':1},{'buff_type':5,'val_no':5,'rate':7,'condition':1,'condition_val1':1,'"
                "condition_val2':2}]");
    takeAction(hero);
    // The attack strikes twice. The barrier, good for two hits, turns both into 0, and then the
    // counter strikes the hero; both states are spent.
    EXPECT_THAT(shown.all("number"), testing::StartsWith("e0:0 e0:0 p1:"));
    EXPECT_FALSE(foe.has(State::Barrier) || foe.has(State::Counter) || ghost.has(State::Poison));
    // Two hits that do no damage still poison the foe, but only once: the sum is 9, not 18. The
    // ghost stays free of poison.
    EXPECT_EQ(foe.rateSum(State::Poison), 9);
    EXPECT_EQ(ghost.status[Stat::Atk], 107);
}

TEST_F(BattleBuffs, BuffsAfterTheHitsReachOnlyThoseHitAndStanding) {
    Unit& frail = enemy(fighter("{'hp':1}"));
    Unit& nimble = enemy(fighter("{'dodge':100}"));
    hero.activeSkills.push_back(parseSkill(json("{'rate':0.1,'target_num':-1,'buff_timing':2,"
                                                "'buff':[{'buff_type':4,'val_no':3,'percent':100,'target_type':4}]}")));
    give(hero, "[{'buff_type':5,'val_no':10,'rate':1}]");
    takeAction(hero);
    // The buff comes after the hits, so it passes over the frail unit, which has fallen, and the
    // nimble one, which dodged.
    EXPECT_TRUE(foe.has(State::Blind));
    EXPECT_FALSE(frail.has(State::Blind) || nimble.has(State::Blind) || hero.has(State::SkillPower));
    // A tenth of 1000 attack is 100, doubled by the skill power of 1 to 200, which leaves about
    // 800 hp. The power is used up by that one skill.
    EXPECT_NEAR(foe.hp(), 800, 2);
}

TEST_F(BattleBuffs, ConfusionAndCharmTurnHalfTheAttacksOnTheOwnSide) {
    for (const int code : {5, 9}) {
        // A bench of its own for each code keeps the fixture's units out, so the unit is alone on
        // its side and a turned attack can only strike itself.
        Bench bench;
        Unit& unit = bench.player(fighter("{'atk':0,'hp':1e6,'max_hp':1e6}"));
        bench.enemy();
        bench.give(unit, fmt::format("[{{'buff_type':4,'val_no':{}}}]", code));
        unit.baseStatus.maxHp = 20;
        for (int i = 0; i < 200; ++i)
            bench.field->steps.run([&] { act(*bench.field, unit, [] {}); });
        // Each turned attack costs 1 hp, so half of 200 makes about 100. The choice is random, and
        // the margin of 25 is more than three standard deviations.
        EXPECT_NEAR(1e6 - unit.hp(), 100, 25);
    }
}

} // namespace
} // namespace torva::battle
