/*
 * Runs timers and tweens on a clock that moves only by step, and compares their state after a
 * known number of frames. The expected values rest on a step of a sixtieth of a second, so step(9)
 * is 150 ms and step(18) is 300 ms; a changed duration or step count shifts them.
 */
#include "display_fixture.hpp"
#include "platform/tween.hpp"

namespace torva {
namespace {

using Time = DisplayFixture;

TEST_F(Time, TimersKeepTheirBeatAndStandStillWhenPausedOrSuspended) {
    int beats = 0;
    int fast = 0;
    const Timer timer = every(
        stage(), 100, [&] { ++beats; }, 12);
    // A period of 1 ms is shorter than a frame, yet the timer beats once a frame, so 60 steps give
    // 60.
    every(stage(), 1, [&] { ++fast; });
    step(60);
    EXPECT_EQ(beats, 10);
    EXPECT_EQ(fast, 60);

    timer.pause();
    step(30);
    timer.resume();
    runtime.system(SystemEvent::Suspend);
    step(30);
    runtime.system(SystemEvent::Resume);
    step(5);
    EXPECT_EQ(beats, 10);
    EXPECT_EQ(wallClock(), 1'600'000'002);
    // Two beats are left of the limit of 12, so a further second adds 2 and not 10.
    step(60);
    EXPECT_EQ(beats, 12);
    EXPECT_FALSE(timer.active());
}

TEST_F(Time, TweensRunToFromAndBy) {
    const Shape rect = newRect(stage(), 10, 10).at(0, 20);
    int completed = 0;
    tween::to(rect, {.time = 100, .delay = 100, .x = 100, .width = 30, .onComplete = [&] { ++completed; }});
    tween::from(rect, {.time = 300, .alpha = 0});
    tween::by(rect, {.time = 300, .y = 10});
    EXPECT_EQ(rect.alpha(), 0);
    // The first tween is still in its delay and takes its start only afterwards: at 150 ms it is
    // halfway from 50 to 100, at 75.
    rect.setX(50);
    step(9);
    EXPECT_NEAR(rect.x(), 75, 1e-6);
    EXPECT_NEAR(rect.alpha(), 0.5, 1e-6);
    step(9);
    EXPECT_EQ(rect.position(), (Point{100, 30}));
    EXPECT_EQ(rect.width(), 30);
    EXPECT_EQ(completed, 1);
}

TEST_F(Time, ALoopingTweenRepeatsAndEndsWhereItBegan) {
    const Shape rect = newRect(stage(), 10, 10);
    int repeats = 0;
    const Tween loop = tween::to(
        rect, {.time = 200, .x = 8, .easing = Easing::ContinuousLoop, .iterations = 3, .onRepeat = [&] { ++repeats; }});
    // This is 300 ms, the middle of the second pass of 200 ms, where the curve peaks; onRepeat
    // runs only between passes, hence twice for three.
    step(18);
    EXPECT_NEAR(rect.x(), 8, 1e-6);
    step(18);
    EXPECT_EQ(rect.x(), 0);
    EXPECT_EQ(repeats, 2);
    EXPECT_FALSE(loop.active());
}

TEST_F(Time, TweensObeyTagsAndProtection) {
    const Group furniture = newGroup(stage());
    tween::protect(furniture);
    const Shape spinner = newRect(furniture, 1, 1);
    const Shape card = newRect(stage(), 1, 1);
    std::string ends;
    tween::to(spinner, {.time = 1000, .x = 60});
    tween::to(card, {.time = 1000,
                     .x = 60,
                     .tag = "card",
                     .onComplete = [&] { ends += "done"; },
                     .onCancel = [&] { ends += "cancelled"; }});
    tween::pause("card");
    step(10);
    tween::resume(card);
    step(10);
    // The card has run 10 of its 60 steps and stays at x = 10, while the protected group shields
    // the spinner inside it.
    tween::cancelAll();
    step(60);
    EXPECT_NEAR(card.x(), 10, 1e-6);
    EXPECT_EQ(spinner.x(), 60);
    EXPECT_EQ(ends, "cancelled");
}

TEST(Easings, NamesLeadToTheUsualCurves) {
    const std::vector<std::pair<std::string, double>> atAQuarter{
        {"linear", 0.25},        {"inQuad", 0.0625},     {"outCubic", 0.5781},
        {"inOutQuart", 0.03125}, {"outExpo", 0.8232},    {"inBack", -0.0641},
        {"outBounce", 0.4727},   {"outElastic", 0.9116}, {"continuousLoop", 0.5}};
    for (const auto& [name, value] : atAQuarter)
        EXPECT_NEAR(ease(easingNamed(name).value(), 0.25), value, 1e-3) << name;
    EXPECT_FALSE(easingNamed("outNothing"));
}

} // namespace
} // namespace torva
