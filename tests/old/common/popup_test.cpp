/*
 * Follows one portrait popup from the front blur layer, where it is made, into a scene's group,
 * and checks that its capture moves along and later goes.
 */
#include "core/layers.hpp"
#include "old/common/frame/popup.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(EarlierPopup, StandsOnThePortraitScreenAndMovesIntoASceneWithItsCapture) {
    Game game;
    const Popup popup = makePopupWindow({.height = 200, .closeMode = CloseMode::CornerButton});
    EXPECT_EQ(popup.position(), (Point{160, 230}));
    EXPECT_DOUBLE_EQ(popup.getWidth(), 288);
    ASSERT_EQ(layers().front_blur.childCount(), 1);

    const Group host = newGroup(game.root());
    newRect(host, 50, 50).named("view");
    insertPopup(host, popup);
    EXPECT_EQ(popup.parent(), host);
    EXPECT_EQ(layers().front_blur.childCount(), 0);
    const auto inHost = host.children();
    ASSERT_EQ(inHost.size(), 3U);
    EXPECT_EQ(inHost[0].name(), "view");
    EXPECT_EQ(Sprite{inHost[1].id()}.path(), "") << "the capture, between the view and the popup";
    EXPECT_EQ(inHost[2], Node(popup));

    popup.removeChildren();
    // The step gives the capture a frame to go; the view and the emptied popup itself are the two
    // that remain.
    game.step(1);
    EXPECT_EQ(host.childCount(), 2) << "the capture goes when the popup is emptied";
}

} // namespace
} // namespace torva::old
