#include "platform/display.hpp"
#include "tests/support/game.hpp"
#include "toolkit/press.hpp"

namespace torva::system_views {
namespace {

TEST(Suspension, TheFirstTapAfterAReturnIsHeard) {
    // Whether the report of the leave has come back while the game was away, or not yet.
    for (const int framesAway : {0, 10}) {
        Game game;
        int presses = 0;
        Push(newRect(game.root(), 100, 40).at(screen::center).filled(white), [&] { ++presses; });
        game.system(SystemEvent::Suspend);
        game.step(framesAway);
        game.system(SystemEvent::Resume);
        game.tap(screen::center);
        game.settle();
        EXPECT_EQ(presses, 1) << framesAway;
    }
}

} // namespace
} // namespace torva::system_views
