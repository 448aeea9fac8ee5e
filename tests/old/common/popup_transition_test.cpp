/*
 * Runs popupWindow in its opening and closing modes and checks what it leaves behind: the layer's
 * place and scale, the backdrop's alpha, and whether taps get through. The blocker is never looked
 * up directly; a button under it counts the presses that arrive.
 */
#include "old/common/frame/popup_transition.hpp"
#include "platform/display.hpp"
#include "platform/tween.hpp"
#include "tests/support/game.hpp"
#include "toolkit/press.hpp"

namespace torva::old {
namespace {

class PopupTransition : public testing::Test {
protected:
    Game game;
    /// Beside the layer, so that it outlives the layer's emptying.
    Shape backdrop = newRect(game.root(), 2000, 2000).at(screen::center).filled(black).withAlpha(0.8);
    Group layer = newGroup(game.root());
};

TEST_F(PopupTransition, AClosedLayerStandsReadyForTheNextWindowAndBlocksInputOnlyMeanwhile) {
    int presses = 0;
    const Node button = newRect(game.root(), 60, 30).at(30, 30);
    onTapped(button, [&] { ++presses; });

    bool opened = false;
    popupWindow(layer, backdrop, {100, 50}, 250, PopupMode::Set, [&] { opened = true; });
    game.tap(button);
    EXPECT_EQ(presses, 0) << "a tap during the animation reaches nothing";
    game.wait(300);
    EXPECT_TRUE(opened);
    EXPECT_EQ(layer.position(), (Point{0, 0}));
    EXPECT_DOUBLE_EQ(layer.xScale(), 1);
    EXPECT_DOUBLE_EQ(backdrop.alpha(), 1);

    // Set by hand, so that the last check can tell a restored alpha from one left at 1 or faded
    // out.
    backdrop.setAlpha(0.8);
    newRect(layer, 100, 100).at(screen::center);
    bool emptied = false;
    popupWindow(layer, backdrop, {100, 50}, 250, PopupMode::Del, [&] {
        // The layer returns to its origin only after this callback, so emptying it here keeps the
        // old content from showing at full size.
        emptied = layer.position() != Point{0, 0};
        layer.removeChildren();
    });
    game.wait(300);
    EXPECT_TRUE(emptied) << "the callback runs while the layer is still shrunk into its point";
    EXPECT_EQ(layer.position(), (Point{0, 0}));
    EXPECT_DOUBLE_EQ(layer.xScale(), 1);
    EXPECT_DOUBLE_EQ(layer.yScale(), 1);
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
    EXPECT_DOUBLE_EQ(backdrop.alpha(), 0.8);

    game.tap(button);
    EXPECT_EQ(presses, 1) << "the blocker has gone";
}

TEST_F(PopupTransition, AnAnimationCutShortLeavesNoBlockerBehind) {
    int presses = 0;
    const Node button = newRect(game.root(), 60, 30).at(30, 30);
    onTapped(button, [&] { ++presses; });
    const std::function<void(Group)> cuts[] = {[](Group window) { tween::cancel(window); },
                                               [](Group window) { window.remove(); }};
    for (const auto& cut : cuts) {
        const Group window = newGroup(layer);
        popupWindow(window, backdrop, {100, 50}, 250, PopupMode::Set);
        // Only 100 of the 250 ms have passed, so the animation's own end cannot be what removes
        // the blocker.
        game.wait(100);
        cut(window);
        game.step(2);
        game.tap(button);
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(PopupTransition, AWindowThatIsGoneIsLeftAlone) {
    const int before = stage().childCount();
    layer.remove();
    bool called = false;
    popupWindow(layer, backdrop, {}, 250, PopupMode::Set, [&] { called = true; });
    // Outlasts the 250 ms, so a callback that was merely late would be caught too.
    game.wait(400);
    EXPECT_FALSE(called);
    EXPECT_EQ(stage().childCount(), before);
}

} // namespace
} // namespace torva::old
