/*
 * Checks the window shield, the page tabs and the second ticker by presses and by moving the
 * clock, with counters filled from their callbacks.
 */
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/common/windows/page_tabs.hpp"
#include "scenes/common/windows/second_ticker.hpp"
#include "tests/support/game.hpp"
#include "toolkit/button.hpp"

namespace torva {
namespace {

using testing::ElementsAre;

TEST(FullScreenWindow, ShieldsTheScreenFromItsFirstFrameAndClosesOnce) {
    Game game;
    int pressed = 0;
    int closed = 0;
    makeRectButton(game.root(), "beneath").at(screen::center).onPress([&] { ++pressed; });
    const FullScreenWindow window = openFullScreenWindow({.onClosed = [&] { ++closed; }});
    game.press(screen::center);
    EXPECT_EQ(pressed, 0);

    // The tap starts the closing and close() follows before the game has settled, so the second
    // request must not bring a second onClosed.
    game.tapName("back");
    window.close();
    game.settle();
    EXPECT_FALSE(window.alive());
    EXPECT_EQ(closed, 1);
}

TEST(PageTabs, TheMarkedTabTakesNoPress) {
    Game game;
    std::vector<int> shown;
    makePageTabs({makeRectButton(game.root(), "a").at(100, 100), makeRectButton(game.root(), "b").at(200, 100)},
                 [&](int index) { shown.push_back(index); });
    // Tab a is marked from the start, so the first press and the repeated b are ignored: four
    // presses give 1, 0.
    for (const char* tab : {"a", "b", "b", "a"})
        game.press(tab);
    EXPECT_THAT(shown, ElementsAre(1, 0));
}

TEST(SecondTicker, CountsTheSecondsThatTheClockSkips) {
    Game game;
    Timestamp counted = 0;
    everySecond(game.root(), [&](Timestamp passed) { counted += passed; });
    game.skipTime(60);
    game.wait(2000);
    // The callback receives the seconds passed since its last call: 60 skipped and 2 waited make
    // 62, however they are split.
    EXPECT_EQ(counted, 62);
}

} // namespace
} // namespace torva
