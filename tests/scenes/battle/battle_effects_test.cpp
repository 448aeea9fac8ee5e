/*
 * Plays each battle effect alone in an empty game and checks three things: that its end callback
 * comes, that it comes on time, and that the number of nodes is then back to what it was.
 */
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/inspection.hpp"
#include "scenes/battle/effects/bands.hpp"
#include "scenes/battle/effects/cut_in.hpp"
#include "scenes/battle/effects/intros.hpp"
#include "scenes/battle/effects/outcome.hpp"
#include "tests/support/game.hpp"

namespace torva::battle {
namespace {

TEST(BattleEffects, EachCallsBackOnTimeAndLeavesNothingBehind) {
    Game game;
    const Record announcement = Record::map({{"serif", "砂嵐だ！"}, {"image_pos", Record::list()}});
    // The expected times depend on the content: an event without a line takes 500 ms instead of
    // 625, and a cut-in without a name 400 instead of 650.
    const struct {
        const char* name;
        double ms;
        std::function<void(Action)> play;
    } cases[] = {
        {"raid", 1200, [](Action end) { raidEffect({}, {}, end); }},
        {"nameless raid", 900,
         [](Action end) {
             raidEffect(Record::map({{"monster_name", ""}}), {}, end);
         }},
        {"arena", 2200, [](Action end) { arenaEffect({}, {}, end); }},
        {"event", 625, [&](Action end) { stageEffectAnim(announcement, end); }},
        {"silent event", 500, [](Action end) { stageEffectAnim(Record::map(), end); }},
        {"turn", 550, [&](Action end) { battleTurnEffect(game.root(), 10, 30, {.speed = 2}, end); }},
        {"wave", 1050, [](Action end) { waveChangeEffect(10, {}, end); }},
        {"outcome", 29 * screen::frameMs + 300, [](Action end) { battleResultEffect(true, end); }},
        {"cut-in", 650, [](Action end) { skillCutInEffect({.no = 101}, CutInSide::Player, "一斉砲撃", {}, end); }},
        {"nameless cut-in", 400, [](Action end) { skillCutInEffect({}, CutInSide::Enemy, "", {}, end); }},
    };
    // Counted once for all cases, so nodes left by one effect would also fail those after it.
    const int nodes = inspection::counts().nodes;
    for (const auto& [name, ms, play] : cases) {
        const double start = elapsedMs();
        bool ended = false;
        play([&] { ended = true; });
        ASSERT_TRUE(game.until([&] { return ended; })) << name;
        // Time moves in frames, so the end may fall up to two frames off.
        EXPECT_NEAR(elapsedMs() - start, ms, 2 * screen::frameMs) << name;
        // An effect may still hold its nodes while it calls back; they have to be gone one frame
        // later.
        game.step();
        EXPECT_EQ(inspection::counts().nodes, nodes) << name;
    }
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

} // namespace
} // namespace torva::battle
