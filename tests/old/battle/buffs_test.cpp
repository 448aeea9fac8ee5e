/*
 * Follows buffs from SetBuff to their end: the change of status, the strikes they cause, their
 * names and their icons. The tests put a buff on a live unit and then tick the fight's own clock
 * by hand, so an ending can be pinned to a tick. A buff of one battle second is gone after 61
 * ticks.
 */
#include "tests/old/battle/fight_fixture.hpp"

namespace torva::old::battle {
namespace {

struct BuffTest : FightTest {
    // With no attack of its own, the enemy cannot blur the hit points a test measures; the pain
    // test gives it strength again.
    BuffTest() { setup.enemies[0]->status->atk = 0; }
    // The enemy is the caster throughout, which matters where a buff draws on its caster's
    // strength. Storing the master first means that SetBuff is handed an entry that outlives this
    // call.
    void put(Unit& unit, BuffMaster buff) {
        masters.buffs[buff.no] = buff;
        fight->SetBuff(unit, skill(100), masters.buffs[buff.no], enemy());
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            fight->clock()._ownTransPlay();
    }
};

TEST_F(BuffTest, RisesAndFallsComeFromTheBaseAndAreGivenBackExactly) {
    start();
    Unit& unit = player();
    // Status and base are set together because rises are reckoned from the base: 200 + 300 on 1000
    // gives 1500, where compounding would give 1560. Putting buff 1 on again does not add another
    // 200.
    unit.status.atk = unit.baseStatus.atk = 1000;
    unit.status.def = unit.baseStatus.def = 1000;
    put(unit, {.no = 1, .buff_type = 1, .effect_type = {2}, .impact_value = 0.2, .impact_end = 1, .frequency = 1});
    put(unit, {.no = 2, .buff_type = 1, .effect_type = {2}, .impact_value = 0.3, .impact_end = 2, .frequency = 1});
    put(unit, {.no = 1, .buff_type = 1, .effect_type = {2}, .impact_value = 0.2, .impact_end = 1, .frequency = 1});
    put(unit, {.no = 3, .buff_type = 2, .effect_type = {7}, .impact_value = 1.5, .impact_end = 1, .frequency = 1});
    EXPECT_EQ(unit.status.atk, 1500);
    // A fall of 150 percent stops at 0 instead of -500. When it ends, def is back at exactly 1000,
    // not at 1500.
    EXPECT_EQ(unit.status.def, 0);
    EXPECT_EQ(unit.nowBuffIconDataLen, 3);
    const std::string dump = statusDump(unit);
    for (const char* line : {"atk 1500", "buff 1 buff_type 1 atk +200 (20%)", "buff 2 buff_type 1 atk +300 (30%)"})
        EXPECT_NE(dump.find(line), std::string::npos) << line << " in the simulator's dump:\n" << dump;
    ticks(61);
    EXPECT_EQ(unit.status.atk, 1300);
    EXPECT_EQ(unit.status.def, 1000);
    ticks(61);
    EXPECT_EQ(unit.status.atk, 1000);
    EXPECT_EQ(unit.nowBuffIconDataLen, 0);
}

TEST_F(BuffTest, AFallOfFullHitPointsCanKillAtTheNextStep) {
    start();
    Unit& unit = player();
    unit.status.hp = 300;
    put(unit, {.no = 1, .buff_type = 2, .effect_type = {1}, .impact_value = 0.5, .impact_end = 5, .frequency = 1});
    EXPECT_EQ(unit.status.maxHP, 500);
    // The fall takes the same 500 from the current hit points as from the full ones: 300 - 500 =
    // -200. Death waits for the next StepCoolTime.
    EXPECT_EQ(unit.status.hp, -200);
    fight->StepCoolTime(unit);
    EXPECT_EQ(unit.currentMotion, Motion::Die);
}

TEST_F(BuffTest, PainStrikesEachPeriodAndOutlastsItsEntry) {
    start();
    enemy().status.atk = 100;
    enemy().status.anti_tank = 50;
    enemy().status.guidance = 50;
    Unit& unit = player();
    put(unit, {.no = 4, .buff_type = 4, .impact_value = 0.1, .impact_end = 3, .frequency = 2});
    std::vector<int> struck;
    std::vector<int> gone;
    for (int tick = 1; tick <= 400; ++tick) {
        double hp = unit.status.hp;
        fight->clock()._ownTransPlay();
        if (unit.status.hp < hp) struck.push_back(tick);
        if (gone.empty() && !unit.buff.contains(4)) gone.push_back(tick);
    }
    // One period of 2 battle seconds takes 2 * 60 + 1 = 121 ticks, so the third strike falls on
    // 363. The entry runs 6 seconds in one go and leaves on 361, two ticks earlier.
    EXPECT_EQ(struck, (std::vector{121, 242, 363}));
    EXPECT_EQ(gone, (std::vector{361}));
    // Each strike is 0.1 of the caster's atk, anti_tank and guidance together: 0.1 * (100 + 50 +
    // 50) = 20.
    EXPECT_EQ(unit.status.hp, 1000 - 3 * 20);
}

TEST_F(BuffTest, AnInstantStunLastsOnePlayOfItsEffect) {
    start();
    Unit& unit = player();
    put(unit, {.no = 7, .buff_type = 7, .impact_end = 0});
    ASSERT_TRUE(unit.CheckBuff("stan"));
    int lasted = 0;
    // The bound of 100 turns a stun that does not end into a failed comparison rather than an
    // endless loop.
    while (unit.CheckBuff("stan") && lasted < 100) {
        fight->clock()._ownTransPlay();
        ++lasted;
    }
    EXPECT_EQ(lasted, 12); // the instant presenter's twelve frames, a frame a tick
}

TEST_F(BuffTest, ASecondReflectionIsTheSomeKindUntilTheFirstHasGone) {
    start();
    Unit& unit = player();
    put(unit, {.no = 1, .buff_type = 3, .impact_value = 0.1, .impact_end = 1, .frequency = 1});
    put(unit, {.no = 2, .buff_type = 3, .impact_value = 0.1, .impact_end = 5, .frequency = 1});
    put(unit, {.no = 3, .buff_type = 3, .impact_value = 0.1, .impact_end = 5, .frequency = 1});
    EXPECT_EQ(unit.buff[1].typeName, "reflect");
    EXPECT_EQ(unit.buff[2].typeName, "reflectSome");
    EXPECT_EQ(unit.buff[3].typeName, "reflectSome");
    ticks(61);
    put(unit, {.no = 4, .buff_type = 3, .impact_value = 0.1, .impact_end = 5, .frequency = 1});
    // Buffs 2 and 3 are still running, yet the plain name is free again as soon as its holder,
    // buff 1, has ended.
    EXPECT_EQ(unit.buff[4].typeName, "reflect");
}

TEST_F(BuffTest, IconsStandInOneCentredRow) {
    start();
    Unit& unit = enemy();
    put(unit, {.no = 1, .buff_type = 3, .impact_end = 5, .frequency = 1});
    put(unit, {.no = 2, .buff_type = 5, .impact_end = 1, .frequency = 1});
    put(unit, {.no = 3, .buff_type = 8, .impact_end = 5, .frequency = 1});
    using Places = std::vector<std::pair<double, double>>;
    EXPECT_EQ(unit.BuffIconCentering(), (Places{{-35, -90}, {0, -90}, {35, -90}}));
    ticks(61);
    // Icons stand 35 apart around 0. Once the middle one has ended, the remaining two close the
    // gap and move to 17.5 on either side.
    EXPECT_EQ(unit.BuffIconCentering(), (Places{{-17.5, -90}, {17.5, -90}}));
}

} // namespace
} // namespace torva::old::battle
