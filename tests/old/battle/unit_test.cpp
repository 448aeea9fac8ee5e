/*
 * Drives the battle by hand, one tick at a time, and checks on which tick waits end, skills start
 * and dying units leave. The clock tests play a bare OwnClock; the others share a fixture in which
 * setup and masters are edited first, start() builds the fight from them, and the steps follow. A
 * change to setup therefore has to stand before start(), and a second start() begins a fresh
 * battle. Sixty ticks make a second, which the expected numbers build on.
 */
#include "tests/old/battle/fight_fixture.hpp"

namespace torva::old::battle {
namespace {

TEST(OwnClockTest, AWaitCompletesOnTheTickAfterItsTime) {
    OwnClock clock;
    std::vector<std::pair<std::string, int>> done;
    int tick = 0;
    clock.ownTransSet(1000, [&] { done.emplace_back("second", tick); });
    // 10 ms are 0.6 of a tick, and the fraction is dropped: it ends on tick 1, where rounding up
    // would give 2.
    clock.ownTransSet(10, [&] { done.emplace_back("short", tick); });
    // 100 ms are 6 ticks, so this one ends on tick 7. The wait that it adds from inside its own
    // completion is not taken up in the same tick, although its time is 0: it ends on tick 8.
    clock.ownTransSet(100, [&] {
        done.emplace_back("tenth", tick);
        clock.ownTransSet(0, [&] { done.emplace_back("chained", tick); });
    });
    // A wait whose name stands in transPauseList does not end. Even with time 0 it is left after
    // 70 ticks, as the one that pending() still counts.
    clock.transPauseList = {"held"};
    clock.ownTransSet(
        0, [&] { done.emplace_back("held", tick); }, "held");
    for (tick = 1; tick <= 70; ++tick)
        clock._ownTransPlay();
    EXPECT_EQ(done,
              (std::vector<std::pair<std::string, int>>{{"short", 1}, {"tenth", 7}, {"chained", 8}, {"second", 61}}));
    EXPECT_EQ(clock.pending(), 1u);
}

TEST(OwnClockTest, ATimedChangeMovesLinearlyAndLeavesItsLastValueStanding) {
    OwnClock clock;
    struct Thing {
        std::optional<double> value;
    };
    // A property keeps a reference to its Thing, so the Thing has to outlive the plays. An empty
    // value from read tells the clock that the object has gone.
    const auto moved = [](Thing& thing, double target, bool scale = false) {
        return ClockProperty{.read = [&thing] { return thing.value; },
                             .write = [&thing](double value) { thing.value = value; },
                             .target = target,
                             .scale = scale};
    };
    Thing rise{10}, shrink{1}, partial{0}, gone{5};
    bool risen = false, shrunk = false, lost = false;
    clock.ownTransSet(100, {moved(rise, 16)}, [&] { risen = true; }); // six ticks
    clock.ownTransSet(50, {moved(shrink, 0, true)}, [&] { shrunk = true; });
    clock.ownTransSet(25, {moved(partial, 3)}, {}); // 1.5 ticks: set once, at 2, and left there
    clock.ownTransSet(100, {moved(gone, 0)}, [&] { lost = true; });
    clock._ownTransPlay();
    EXPECT_DOUBLE_EQ(*rise.value, 11);
    EXPECT_DOUBLE_EQ(*partial.value, 2);
    gone.value.reset(); // its object has been removed
    for (int tick = 2; tick <= 6; ++tick)
        clock._ownTransPlay();
    EXPECT_DOUBLE_EQ(*rise.value, 16);
    EXPECT_FALSE(risen) << "completes on the tick after its time";
    EXPECT_DOUBLE_EQ(*shrink.value, 0.0001) << "a scale is never set to 0";
    EXPECT_DOUBLE_EQ(*partial.value, 2);
    clock._ownTransPlay();
    EXPECT_TRUE(risen && shrunk);
    EXPECT_FALSE(lost) << "a change whose object has gone ends without its completion";
    EXPECT_EQ(clock.pending(), 0u);
}

struct UnitTest : FightTest {
    UnitTest() {
        masters.skills[300] = {.no = 300, .skill_type = 1, .pre_cd = 10, .cd = 30, .name = "active"};
        setup.players[0]->skill_list = {300};
        setup.enemies[0]->status->atk = 0;
    }
    /// Ticks at which the active skill starts, over that many steps.
    std::vector<long> uses(int steps, std::function<void(long)> each = {}) {
        std::vector<long> at;
        Unit& unit = player();
        for (long tick = 1; tick <= steps; ++tick) {
            if (each) each(tick);
            int before = unit.activeSkill->playCount;
            double count = unit.activeSkill->cd_cnt;
            fight->step();
            // A start shows in two signs together: the count falls back to 0 from above it, and
            // playCount rises. Ticks count from this call, not from the battle's start.
            if (unit.activeSkill->cd_cnt == 0 && count > 0 && unit.activeSkill->playCount > before) at.push_back(tick);
        }
        return at;
    }
};

TEST_F(UnitTest, AnActiveSkillInAutoModeStartsAfterItsFirstAndThenItsFullCoolDown) {
    start();
    // The 10 seconds of pre_cd are 600 ticks and the 30 of cd are 1800. The second start falls on
    // tick 2430, so 2500 steps reach it.
    std::vector<long> at = uses(2500);
    ASSERT_GE(at.size(), 2u);
    EXPECT_EQ(at[0], 600);
    // Its count stands still while its own motion plays (30 frames, a frame a tick at the high level).
    EXPECT_EQ(at[1], 600 + 1800 + 30);
}

TEST_F(UnitTest, WithoutAutoModeTheSkillWaitsForAPressAndForgetsAnEarlyOne) {
    setup.autoMode = false;
    start();
    EXPECT_TRUE(uses(700).empty());
    EXPECT_EQ(player().activeSkill->cd_cnt, 700);
    start();
    std::vector<long> at = uses(3000, [&](long tick) {
        if (tick == 300 || tick == 2500) fight->pressSkill(player());
    });
    EXPECT_EQ(at, (std::vector<long>{2500}));
    // A sandbox build's press also brings the skill to ten ticks short of its cool-down.
    setup.sandbox = true;
    start();
    const double cd = player().activeSkill->MASTER.cd;
    ASSERT_GT(cd, 10);
    fight->pressSkill(player());
    EXPECT_EQ(player().activeSkill->cd_cnt, std::floor(cd - 10));
}

TEST_F(UnitTest, AStunHoldsTheCountsAndKeepsAPress) {
    setup.autoMode = false;
    masters.buffs[7] = {.no = 7, .buff_type = 7, .impact_end = 1, .frequency = 1};
    start();
    for (int i = 0; i < 599; ++i)
        fight->step();
    fight->SetBuff(player(), skill(100), masters.buffs[7], enemy());
    fight->pressSkill(player());
    fight->step();
    EXPECT_TRUE(player().flagPlayActiveSkill);
    EXPECT_EQ(player().activeSkill->cd_cnt, 599);
    // The stun lasts 60 ticks and the step above took one. The first 59 of these steps are still
    // held; the 60th brings the count from 599 to 600 and uses the press that was kept.
    std::vector<long> at = uses(100);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], 60); // the first step after the stun's second finds it ready
}

TEST_F(UnitTest, TheSandboxMonsterTestMakesEveryUnitSturdyAndHarmless) {
    setup.monsterTest = true;
    start();
    for (Unit* unit : {&player(), &enemy()}) {
        EXPECT_EQ(unit->status.hp, 10'000'000);
        EXPECT_EQ(unit->status.max(), 10'000'000);
        // The fixture gives the enemy an atk of 0, and it still comes out as 1: the value is set,
        // not merely capped.
        EXPECT_EQ(unit->status.atk, 1);
        EXPECT_EQ(unit->status.anti_tank, 1);
        EXPECT_EQ(unit->status.guidance, 1);
        EXPECT_EQ(unit->baseStatus.atk, 1) << "buffs count from the test's values";
    }
}

TEST_F(UnitTest, RecordsEnterAtFullHitPointsUnlessTheyNameMore) {
    setup.enemies[1] = UnitRecord{.no = 1, .status = Status{.hp = 400, .max_enemy_hp = 1000}};
    setup.enemies[2] = UnitRecord{.no = 1, .status = Status{.hp = 0}};
    setup.kind = BattleKind::EventBoss;
    // In this kind of battle teamHp decides: 0 keeps the unit out of its slot, and 250 lets it
    // enter with 250 of its 1000.
    setup.players[1] = UnitRecord{.no = 1, .pid = 5, .status = sturdy(), .teamHp = 0};
    setup.players[2] = UnitRecord{.no = 1, .pid = 6, .status = sturdy(), .teamHp = 250};
    start();
    EXPECT_EQ(enemy(2).status.hp, 400);
    EXPECT_EQ(enemy(2).status.maxHP, 1000);
    EXPECT_EQ(enemy(2).GetActiveSkillCD(), 0);
    EXPECT_EQ(enemy(3).status.hp, 1);
    EXPECT_EQ(fight->slot(Side::Player, 2), nullptr);
    EXPECT_EQ(player(3).status.hp, 250);
    EXPECT_EQ(player(3).status.maxHP, 1000);
    // A player's number is brought to its last three digits, filled up with zeros; an enemy's
    // stays whole.
    EXPECT_EQ(serialNoOf(Side::Player, 21016), "016");
    EXPECT_EQ(serialNoOf(Side::Player, 7), "007");
    EXPECT_EQ(serialNoOf(Side::Enemy, 21016), "21016");
}

TEST_F(UnitTest, ATriggerFrameCountsInLoadedFrames) {
    setup.effectLevel = EffectLevel::Low;
    masters.roles[1].skill_frame = {25};
    presenter = RecordingPresenter(12, 40);
    start();
    Unit& unit = player();
    fight->SetMotion(unit, unit.skillList.front());
    int firedAt = 0;
    for (int i = 0; i < 200 && !firedAt; ++i) {
        fight->clock()._ownTransPlay();
        int frame = unit.GetCurrentFrame();
        fight->ActionFunc(unit);
        if (!unit.pendingAction) firedAt = frame;
    }
    EXPECT_EQ(unit.motionClips[Motion::Skill].frames, 20);
    // A skill_frame of 25 would lie beyond the 20 loaded frames. Halved it is 12.5, and the action
    // fires at 12.
    EXPECT_EQ(firedAt, 12);
}

TEST_F(UnitTest, ADyingUnitLeavesItsSlotWhenItsDeathMotionEnds) {
    start();
    fight->AddHP(enemy(), -5000);
    EXPECT_EQ(enemy().status.hp, 0);
    EXPECT_EQ(enemy().currentMotion, Motion::Die);
    // Taken while the slot still holds the unit. The object outlives its place there: removed is
    // read through this pointer once the slot is empty.
    Unit* dying = &enemy();
    steps(29);
    EXPECT_EQ(fight->slot(Side::Enemy, 1), dying);
    steps(2);
    EXPECT_EQ(fight->slot(Side::Enemy, 1), nullptr);
    EXPECT_TRUE(dying->removed);
}

} // namespace
} // namespace torva::old::battle
