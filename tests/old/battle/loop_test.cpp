/*
 * Checks how the main loop turns processor time into steps, and how a fight ends or goes on by its
 * kind. Pace tests go through mainLoopFunc with a made-up processor clock; the others call step()
 * directly, so their step counts do not depend on time. The last test needs no fight and checks
 * how the kind is chosen.
 */
#include "tests/old/battle/fight_fixture.hpp"

namespace torva::old::battle {
namespace {

struct LoopTest : FightTest {
    // With both attacks at 0 no blow can end a fight, so a change of phase comes from the test
    // itself or from the time limit.
    LoopTest() {
        setup.enemies[0]->status->atk = 0;
        setup.players[0]->status->atk = 0;
    }
    /// Steps run over that many frames of the given processor time each.
    long frames(int count, double each) {
        long before = fight->ticks();
        for (int i = 0; i < count; ++i) {
            cpu += each;
            fight->mainLoopFunc(cpu, 0);
        }
        return fight->ticks() - before;
    }
    // The loss outweighs any hit points used here. The 40 steps give the death time to play out
    // and the phase time to change.
    void kill(Unit& unit) {
        fight->AddHP(unit, -1e9);
        steps(40);
    }
    // A running total, as the loop is given a point in time and not a duration. It is not reset by
    // start().
    double cpu = 1;
};

TEST_F(LoopTest, StepsFollowTheSpeedAndTheProcessorTimeOfAFrame) {
    struct Case {
        int speed;
        double seconds;
        int frames;
        long steps;
    };
    // At speed 1 a frame of 1/60 second is worth one step, at speed 3 three. 100 frames of 1/70
    // second are expected to give 90 steps, not the 86 of strict proportion.
    const Case cases[] = {
        {1, 1.0 / 60, 60, 60},  {3, 1.0 / 60, 60, 180}, {1, 1.0 / 70, 100, 90},
        {1, 2.0 / 60, 60, 120}, {2, 1.0, 10, 60}, // each frame capped at six steps
    };
    for (const Case& c : cases) {
        setup.speed = c.speed;
        start();
        (void)frames(1, 0);          // the first frame takes its mark and runs ahead
        (void)frames(10, c.seconds); // until what it owes is paid
        EXPECT_NEAR(frames(c.frames, c.seconds), c.steps, 1) << c.speed << " " << c.seconds;
    }
}

TEST_F(LoopTest, AFrameAfterAResetRunsTheCappedStepsAndAPauseHoldsEverything) {
    start();
    // No time has passed, yet the first frame after a start runs three steps.
    EXPECT_EQ(frames(1, 0), 3);
    fight->setPaused(true);
    EXPECT_EQ(frames(10, 1.0 / 60), 0);
    fight->setPaused(false);
    // Three again, as after a start: the ten frames spent in the pause are not caught up.
    EXPECT_EQ(frames(1, 1.0 / 60), 3); // the mark is taken again
}

TEST_F(LoopTest, AfterAContinueTheFightKeepsItsPace) {
    setup.kind = BattleKind::NormalBoss;
    setup.continueAllowed = true;
    setup.timeLimitSec = 60;
    start();
    (void)frames(1, 0);
    kill(player());
    ASSERT_EQ(fight->phase(), Phase::ContinueOffer);
    // Five seconds are worth 300 steps at this speed, time that the fight must not try to make up.
    cpu += 5; // the offer and the purchase
    fight->continueWith(setup.players);
    EXPECT_EQ(fight->timeLimit(), 60);
    // 400 frames should give about 400 steps, with 20 to spare. At three steps a frame for the
    // first 300 it would be 300 * 3 + 100 = 1000.
    EXPECT_LE(frames(400, 1.0 / 60), 420); // not three steps a frame for 300 frames
}

TEST_F(LoopTest, TheFightEndsByItsKind) {
    struct Case {
        BattleKind kind;
        bool continueAllowed;
        bool killPlayer;
        Phase expected;
        bool won;
    };
    // An offer to continue needs a dead player, the permission, and a normal or daily boss; the
    // other kinds listed with permission go straight to the result. In the second tutorial the
    // player's death does not end the fight.
    const Case cases[] = {
        {BattleKind::Normal, false, false, Phase::Result, true},
        {BattleKind::Normal, true, true, Phase::Result, false},
        {BattleKind::NormalBoss, true, true, Phase::ContinueOffer, false},
        {BattleKind::NormalBoss, false, true, Phase::Result, false},
        {BattleKind::DailyBoss, true, true, Phase::ContinueOffer, false},
        {BattleKind::UnionBoss, true, true, Phase::Result, false},
        {BattleKind::EventBoss, true, true, Phase::Result, false},
        {BattleKind::Tutorial2, false, true, Phase::Fighting, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rulesOf(c.kind).name);
        setup.kind = c.kind;
        setup.continueAllowed = c.continueAllowed;
        start();
        kill(c.killPlayer ? player() : enemy());
        EXPECT_EQ(fight->phase(), c.expected);
        EXPECT_EQ(fight->won(), c.won);
    }
}

TEST_F(LoopTest, ATimeLimitRunsOutOnTheOwnClockUnlessTheLastEnemyFalls) {
    setup.kind = BattleKind::NormalBoss;
    setup.timeLimitSec = 2;
    start();
    // Two seconds are two clock steps of 61 ticks, so the limit falls on step 122 and 121 is the
    // last step still fighting.
    steps(121);
    EXPECT_EQ(fight->phase(), Phase::Fighting);
    steps(1);
    EXPECT_EQ(fight->phase(), Phase::Result);
    EXPECT_FALSE(fight->won());

    setup.kind = BattleKind::Normal; // a normal round has no time limit
    start();
    // The limit of 2 is still in the setup, and 200 steps go well past 122, so it is the kind that
    // switches it off.
    steps(200);
    EXPECT_EQ(fight->phase(), Phase::Fighting);
}

TEST_F(LoopTest, InTheFirstTutorialTheEnemiesActAlone) {
    setup.kind = BattleKind::Tutorial1;
    setup.players[0]->status->atk = 100;
    start();
    // Ten blows from the player would kill the enemy and end the fight, so 2000 steps in the
    // fighting phase show that the player does not act. The enemy does, but with an attack of 0.
    steps(2000);
    EXPECT_EQ(fight->phase(), Phase::Fighting);
    EXPECT_EQ(player().skillList.front()->cd_cnt, 0);
    EXPECT_GT(enemy().skillList.front()->playCount, 0);
}

TEST_F(LoopTest, TheBackRowAdvancesOnceWhenTheFrontIsEmpty) {
    // Records who is sent forward and checks the timing on the way. The fight is built by hand
    // below because start() uses the fixture's own presenter.
    struct Advances : RecordingPresenter {
        void advanceRearRow(const Unit& unit, double delay, double duration) override {
            moved.push_back(unit.index);
            EXPECT_GE(delay, 10);
            EXPECT_LE(duration, 1500);
        }
        std::vector<int> moved;
    };
    setup.enemies[0].reset();
    setup.enemies[3] = UnitRecord{.no = 1, .status = sturdy()};
    setup.enemies[5] = UnitRecord{.no = 1, .status = sturdy()};
    Advances advances;
    Fight fight(setup, masters, random, advances);
    fight.step();
    // The second step must add nothing: a repeated advance would list slots 4 and 6 twice.
    fight.step();
    EXPECT_EQ(advances.moved, (std::vector{4, 6}));
}

TEST(BattleKindTest, TheKindFollowsItsPrecedence) {
    // A tutorial state outranks all four flags. State 1000 no longer counts as one, so there the
    // flags decide: union boss before daily, daily before event, and a plain boss when no other
    // flag is set.
    EXPECT_EQ(kindOf(true, true, true, true, 3), BattleKind::Tutorial1);
    EXPECT_EQ(kindOf(false, false, false, false, 12), BattleKind::Tutorial2);
    EXPECT_EQ(kindOf(false, false, false, false, 2), BattleKind::Tutorial);
    EXPECT_EQ(kindOf(true, true, true, true, 1000), BattleKind::UnionBoss);
    EXPECT_EQ(kindOf(true, false, true, true, std::nullopt), BattleKind::DailyBoss);
    EXPECT_EQ(kindOf(true, false, false, true, std::nullopt), BattleKind::EventBoss);
    EXPECT_EQ(kindOf(true, false, false, false, std::nullopt), BattleKind::NormalBoss);
    EXPECT_EQ(kindOf(false, false, false, false, std::nullopt), BattleKind::Normal);
    EXPECT_EQ(rulesOf(BattleKind::DailyBoss).roundFlag, 3);
    EXPECT_EQ(rulesOf(BattleKind::EventBoss).resultCode, 4312);
}

} // namespace
} // namespace torva::old::battle
