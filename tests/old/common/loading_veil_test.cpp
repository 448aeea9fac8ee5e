/*
 * Checks that the loading veil keeps taps from the screen below until it is stopped, in the form
 * without pictures, and that the other form adds its animation.
 */
#include "core/loading_indicator.hpp"
#include "platform/display.hpp"
#include "tests/support/game.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

TEST(LoadingVeil, SwallowsTouchesWithoutItsAnimationUntilStopped) {
    Game game;
    int taps = 0;
    onTapped(newRect(game.root(), 100, 100).at(screen::center), [&] { ++taps; });
    // Counted before the veil starts, so that any added picture must be the veil's own animation.
    const std::size_t bare = game.images().size();

    loading::noimgPlayFunc();
    game.wait(600);
    game.tap(screen::center);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(game.images().size(), bare);
    EXPECT_TRUE(loading::running());

    loading::stopFunc();
    game.wait(200);
    game.tap(screen::center);
    EXPECT_EQ(taps, 1);

    loading::playFunc(); // The other form: its animation follows.
    game.wait(600);
    EXPECT_GT(game.images().size(), bare);
    loading::stopFunc();
}

} // namespace
} // namespace torva
