/*
 * Plays whole battles from start to end and compares what was shown with an expected log. Most
 * tests build a stage from scripted units, run it through `Fight::play`, and pick one kind of line
 * out of the recorder with `all`. Hooks on `onLine` act in the middle of a battle, for example to
 * toggle a switch when a given turn begins. The last two tests swap the scripted stages for seeded
 * random ones, and check endings, repeatability and the state of the units rather than exact logs.
 */
#include "tests/scenes/battle/rules/fixtures.hpp"
#include "tests/scenes/battle/rules/random_battle.hpp"

#include <cstdlib>

namespace torva::battle {
namespace {

// Keeps the 1000 HP and other defaults of `fighter` but deals no damage, so a fight between such
// units lasts until something else ends it. The doubled braces are escapes: speed 90 yields
// {'atk':0,'speed':90}.
Record harmless(int speed, std::string_view fields = "{}") {
    return fighter(fmt::format("{{'atk':0,'speed':{}}}", speed), fields);
}
// One hit of 9000 fells a default unit of 1000 HP, and speed 200 puts it ahead of the default 100.
Record slayer(std::string_view fields = "{}") {
    return fighter("{'atk':9000,'speed':200}", fields);
}

TEST(BattleEngine, OrderOfAction) {
    Fight fight(stageOf({harmless(90, "{'first_attack':100,'atk_count':2}"), harmless(120)},
                        {{harmless(110), harmless(95, "{'first_attack':100}"), fighter("{'hp':0}")}}),
                2);
    // The log reads as e1 p1, the extra opening actions of the two units with first_attack, then
    // p2 e0 e1 p1 p1 for each of two turns, by speed 120, 110, 95 and 90. The atk_count of 2
    // doubles p1's ordinary action but not its opening one, and e2, which starts at 0 HP, never
    // acts.
    EXPECT_EQ(fight.play().all("act"), "e1 p1 p2 e0 e1 p1 p1 p2 e0 e1 p1 p1");
}

TEST(BattleEngine, WavesMusicAndPaceAtEachSpeed) {
    Fight fight(
        stageOf({slayer()}, {{fighter(), fighter()}, {fighter()}, {fighter()}}, "{'bgm_list':{'1':'a','3':'b'}}"));
    // The slayer fells one enemy per turn, so the wave of two takes turns 1 and 2. The count then
    // restarts at 1 for each later wave.
    EXPECT_EQ(fight.play().all("turn"), "1 2 1 1");
    // Wave 2 has no entry in the list, so nothing new is played until wave 3.
    EXPECT_EQ(fight.shown.all("music"), "sound/document/bgm/a.mp3 sound/document/bgm/b.mp3");
    EXPECT_EQ(fight.shown.all("end"), "won");
    EXPECT_EQ(Fight(stageOf({}, {})).play().log, std::vector<std::string>{"end won"});

    // Level 2 halves each wait of level 1, such as 500 to 250. The level has to be set before
    // `play`, which runs the battle to its end in one call.
    for (const auto& [speed, waits] : {std::pair{1, "200 500 500 0 300 200"}, {2, "100 250 250 0 150 100"}}) {
        Fight paced(stageOf({slayer()}, {{fighter()}}));
        paced.battle.setSpeedLevel(speed);
        EXPECT_EQ(paced.play().all("wait"), waits);
    }
}

TEST(BattleEngine, ChargeAndTheAutoSwitch) {
    // Returns the turns in which the cut-in of S was shown, as digits: "36" means turns 3 and 6.
    const auto uses = [](std::string_view fields, int speed = 1, std::string switchAt = {}) {
        Record caster = json(fields, harmless(200, "{'active_skill_data':[{'name':'S','charge_time':2}]}"));
        Fight fight(stageOf({caster}, {{harmless(1)}}), 6);
        fight.battle.setSpeedLevel(speed);
        std::string turns;
        fight.shown.onLine = [&](const std::string& line) {
            // The hook runs while the turn is being announced, before its actions, so a switch
            // made at turn 5 already counts in turn 5.
            if (line == switchAt) fight.battle.toggleSkillAuto(*fight.battle.players()[0]);
            if (line == "skill S") turns += std::to_string(fight.battle.turnNo());
        };
        fight.play();
        return turns;
    };
    // With a charge time of 2, turns 1 and 2 charge and turn 3 casts, then 4 and 5 charge again
    // for turn 6. Starting with a charge of 2 moves this to turns 1 and 4.
    EXPECT_EQ(uses("{}"), "36");
    EXPECT_EQ(uses("{'skill_charge':2}"), "14");
    EXPECT_EQ(uses("{'skill_auto':0}", 1, "turn 5"), "5");
    EXPECT_EQ(uses("{}", 1, "turn 3"), "");
    EXPECT_EQ(uses("{}", 3), "") << "the top speed has no cut-in";
    // The buff holds the first cast back by its 2 turns, from 3 to 5. The next would fall after
    // the limit of 6.
    EXPECT_EQ(uses("{'material_buff':[{'buff_type':4,'val_no':8,'turn':2,'percent':100,'target_type':3}]}"), "5");
}

TEST(BattleEngine, ASecondActionEndsWithItsActorOrItsWave) {
    const Record avenger = fighter(
        "{'atk':9000}", "{'material_buff':[{'buff_type':5,'val_no':2,'condition':1,'percent':100,'target_type':3}]}");
    // The avenger's buff fells p1 during its first action, so its second is dropped and p2 is
    // next.
    EXPECT_EQ(Fight(stageOf({harmless(200, "{'atk_count':2}"), harmless(150)}, {{avenger}})).play().all("act"),
              "p1 p2 e0");
    // The first action clears wave one and forfeits the second. Both actions are then needed for
    // the two enemies of wave two.
    EXPECT_EQ(Fight(stageOf({slayer("{'atk_count':2}")}, {{fighter()}, {fighter(), fighter()}})).play().all("act"),
              "p1 p1 p1");
}

TEST(BattleEngine, TheMarkFollowsUnitsAndRowsChangeAtTheTurnsEnd) {
    Fight fight(stageOf({slayer()}, {{harmless(1), harmless(2)}, {harmless(1), harmless(2)}}));
    fight.shown.onLine = [&](const std::string& line) {
        const Unit& hero = *fight.battle.players()[0];
        // This matches once per wave because turn numbers restart, so the mark and the row change
        // are both requested again in wave two.
        if (line == "turn 1") {
            fight.battle.toggleFocus(*fight.battle.enemies()[1]);
            fight.battle.toggleRowChange(hero);
        }
        // Pushed straight into the log so that the hook is not entered again for its own line.
        if (line == "act p1") fight.shown.log.push_back(hero.row == Row::Front ? "row front" : "row back");
    };
    EXPECT_EQ(fight.play().all("fall"), "e1 e0 e1 e0");
    // A change asked for at the start of a turn shows only in the next: front then back in wave
    // one, back then front in wave two.
    EXPECT_EQ(fight.shown.all("row"), "front back back front");
}

TEST(BattleEngine, AContinueRestoresTheTeamAndARefusalLoses) {
    Fight fight(stageOf({harmless(1, "{'active_skill_data':[{'charge_time':9}]}"), fighter("{'hp':0,'speed':2}")},
                        {{slayer()}}));
    fight.shown.continues = 1;
    fight.shown.onLine = [&](const std::string& line) {
        if (line != "turn 2") return;
        // p2 began the battle at 0 HP, and the continue still brings it to its full 1000. The
        // skill of p1 is ready too, long before its charge time of 9.
        EXPECT_EQ(fight.battle.players()[1]->hp(), 1000);
        EXPECT_TRUE(fight.battle.players()[0]->skillReserve);
    };
    EXPECT_EQ(fight.play().all("revive"), "p1 p2");
    EXPECT_EQ(fight.shown.all("turn") + " " + fight.shown.all("offer") + " " + fight.shown.all("end"),
              "1 2 3 made made lost");
    EXPECT_EQ(Fight(stageOf({harmless(1)}, {{slayer()}}, "{}", BattleType::EventTower)).play().all("offer"), "");
}

TEST(BattleEngine, TurnLimitsAndSuddenDeath) {
    using enum BattleType;
    for (const auto& [type, end, enemyRate] :
         {std::tuple{GuildRaid, "lost", 0}, {WorldRaid, "won", 0}, {Arena, "lost", 200}}) {
        Fight fight(stageOf({harmless(2)}, {{harmless(1)}},
                            "{'turn_limit':4,'sudden_death':true,'sudden_death_turn':2}", type));
        EXPECT_EQ(fight.play().all("end"), end);
        // Each step adds 100. The rate of the players rises in all three types, that of the
        // enemies only in the arena.
        EXPECT_EQ(fight.shown.all("sudden"), "100 200");
        EXPECT_EQ(fight.battle.players()[0]->suddenDeathRate, 200);
        EXPECT_EQ(fight.battle.enemies()[0]->suddenDeathRate, enemyRate);
    }
    EXPECT_EQ(Fight(stageOf({harmless(2)}, {{harmless(1)}}, "{}", Arena)).play().all("sudden"), "");
    Fight raid(stageOf({slayer()}, {{harmless(1)}}, "{'turn_limit':2}", GvgRaid));
    EXPECT_EQ(raid.play().all("fall"), "");
    // Two hits of 9000 count in full although the enemy has 1000 HP and does not fall. The
    // tolerance is 1 percent, for luck.
    EXPECT_NEAR(raid.battle.damageDealt(), 18000, 180);
}

TEST(BattleEngine, StageEventsAndDelayedBuffs) {
    const std::tuple<const char*, double, const char*> cases[] = {
        {"{'turn':2,'type':2,'effect_info':[70]}", 930, ""},
        {"{'turn':-1,'timing':2,'type':3,'effect_info':[10]}", 700, ""},
        {"{'turn':1,'type':4,'effect_info':[300,1]}", 700, ""},
        {"{'type':2,'effect_info':[70]}", 1000, ""},
        {"{'turn':1,'type':3,'effect_info':[100]}", 0, "lost"},
        {"{'turn':1,'type':1,'effect_info':[{'buff_type':4,'val_no':1,'rate':50,'percent':100,'target_type':1,"
         "'trigger_type':7,'trigger_val':1}]}",
         900, ""},
    };
    // Over three turns, 10 percent of 1000 HP lost each turn leaves 700, while the delayed buff of
    // 50 takes effect twice and leaves 900. An event without a turn does nothing.
    for (const auto& [event, hp, end] : cases) {
        Fight fight(stageOf({harmless(2)}, {{harmless(1)}}, fmt::format("{{'stage_effect':{{'1':{}}}}}", event)), 3);
        EXPECT_EQ(fight.play().all("end") + fight.shown.all("offer"), end) << event;
        EXPECT_NEAR(fight.battle.players()[0]->hp(), hp, 3) << event;
    }
}

/// Holds back timers and effects, and lets them report in any order.
struct Laggard : Recorder {
    std::vector<Done> held;

    void wait(double, Done done) override { held.push_back(done); }
    void playEffect(const Unit&, const Effect&, Done done) override { held.push_back(done); }
    void playHits(const Unit&, const Effect&, std::vector<int> frames, std::function<void()> hit, Done done) override {
        // Every hit is a callback of its own, so `done` may be released before some of them.
        held.insert(held.end(), frames.size(), hit);
        held.push_back(done);
    }
    void release(Random& order, int most) {
        for (; most > 0 && !held.empty(); --most) {
            std::swap(held[order.index(held.size())], held.back());
            const Done done = std::move(held.back());
            // Removed before the call, because `done` may add new callbacks to `held`.
            held.pop_back();
            done();
        }
    }
};

TEST(BattleEngine, EndsWhateverTheOrderOfCompletionsAndSurvivesRetreatAndDestruction) {
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Laggard shown;
        auto battle = std::make_unique<Battle>(RandomBattle(seed).setup(), random, shown);
        battle->start();
        // Lets the battle advance by up to `seed` callbacks, so that retreats and destructions
        // strike at different points. Seed 31, for example, releases 31 and then retreats, since
        // 31 % 3 is 1.
        shown.release(random, seed);
        const bool retreats = seed % 3 == 1 && !battle->finished();
        if (retreats) battle->retreat();
        if (seed % 3 == 2)
            shown.onLine = [&](const std::string&) {
                EXPECT_TRUE(battle) << "shown after its end";
                // Destroys the battle from inside one of its own calls to the presenter. `reset`
                // clears the pointer before it deletes, so even a line shown by the destructor
                // would fail the check above. Callbacks still held are released afterwards and
                // must do nothing.
                battle.reset();
            };
        shown.release(random, 1'000'000);
        EXPECT_TRUE(!battle || battle->finished() || shown.reachedTurnBound());
        if (retreats) {
            // The last line is "end lost" and "lost" is the only ending, so a retreat ends the
            // battle once and nothing is shown after it.
            EXPECT_EQ(shown.log.back() + shown.all("end"), "end lostlost");
        }
    }
}

std::vector<std::string> playSeed(int seed, int& stalemates) {
    Random random(seed);
    Recorder shown;
    shown.continues = seed % 2;
    Battle battle(RandomBattle(seed).setup(), random, shown);
    battle.start();
    // Exactly one of the two must hold: the battle ended, or it was stopped at the turn bound.
    EXPECT_NE(battle.finished(), shown.reachedTurnBound());
    stalemates += shown.reachedTurnBound();
    for (const Units* side : {&battle.players(), &battle.enemies()})
        for (const Unit* unit : *side) {
            EXPECT_EQ(unit->death, unit->hp() == 0);
            EXPECT_EQ(unit->death, unit->fallen);
            EXPECT_TRUE(unit->hp() == std::floor(unit->hp()) && unit->hp() >= 0 && unit->hp() <= unit->status.maxHp);
        }
    return shown.log;
}

// A sample by default; TORVA_BATTLES=10000 runs them all.
TEST(BattleEngine, SeededBattlesEndAndRepeat) {
    const char* asked = std::getenv("TORVA_BATTLES");
    const int count = asked ? std::atoi(asked) : 100;
    int stalemates = 0;
    for (int seed = 0; seed < count; ++seed) {
        SCOPED_TRACE(seed);
        int repeated = 0;
        // The second run counts into `repeated`, so that a stalemate is not counted twice.
        ASSERT_TRUE(playSeed(seed, stalemates) == playSeed(seed, repeated));
    }
    RecordProperty("stalemates", stalemates);
    // Integer division: the default 100 battles allow 5 stalemates.
    EXPECT_LE(stalemates, count / 20);
}

} // namespace
} // namespace torva::battle
