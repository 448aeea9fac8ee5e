/*
 * Lets a request fail once beneath a tutorial pointer that appears later, and checks that the
 * retry button can still be pressed.
 */
#include "core/request.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "tests/support/game.hpp"

namespace torva::system_views {
namespace {

TEST(RequestErrorWindow, IsAnsweredOverATutorialPointerThatCameAfterIt) {
    Game game;
    game.open(Harness::blankScene);
    game.server().setFault(300, {.status = 500, .body = "Internal Server Error", .times = 1});
    int replies = 0;
    send(game.root(), Request{300}, [&](const Reply&) { ++replies; });
    game.settle();
    ASSERT_TRUE(game.shows("リトライ"));

    makeTutoPointCiecle({.hole = {60, 60}});
    game.settle();
    game.press("リトライ");
    EXPECT_FALSE(game.shows("リトライ"));
    // The failed attempt must not reach the callback; it hears one reply, that of the retry.
    EXPECT_EQ(replies, 1);
}

} // namespace
} // namespace torva::system_views
