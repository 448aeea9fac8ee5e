/*
 * Checks the width, left end and visibility of a gauge bar as its value changes, including a value
 * above the maximum and an update after the gauge is gone.
 */
#include "old/common/image_gauge.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

// A bar's x is its centre, so a bar 60 wide at x -30 has its left end at -60.
double leftEnd(Node bar) {
    return bar.x() - bar.getWidth() / 2;
}

TEST(ImageGauge, FillsFromTheTroughsLeftEndAndHidesAnEmptyBar) {
    Game game;
    const Group group = newGroup(game.root()).at(200, 100);
    const ImgGauge bar = makeImgGauge(group, 120, 10, "gem_shop");
    ASSERT_TRUE(bar.alive());
    ASSERT_FALSE(bar.nonImg());
    EXPECT_EQ(group.childCount(), 5) << "trough, bar, lines and two caps";

    // Half of the trough's 120 is 60, and the left end stays at minus half the trough, -60.
    updateImgGauge(50, 100, bar, Point{0, 0});
    EXPECT_NEAR(bar.getWidth(), 60, 1e-9);
    EXPECT_NEAR(leftEnd(bar), -60, 1e-9);
    EXPECT_DOUBLE_EQ(bar.alpha(), 1);

    // An empty bar is hidden by its alpha and stays alive, so a later update can show it again.
    updateImgGauge(0, 100, bar);
    EXPECT_DOUBLE_EQ(bar.alpha(), 0);

    updateImgGauge(25, 100, bar);
    EXPECT_DOUBLE_EQ(bar.alpha(), 1);
    EXPECT_NEAR(leftEnd(bar), -60, 1e-9) << "an update without a place keeps the left end";
    EXPECT_DOUBLE_EQ(bar.y(), 0);

    // 150 of 100 gives 1.5 times 120, which is 180.
    updateImgGauge(150, 100, bar);
    EXPECT_NEAR(bar.getWidth(), 180, 1e-9) << "the ratio is not capped";

    group.remove();
    // The bar went with its group; an update on the dead node must pass without effect.
    updateImgGauge(10, 100, bar);
}

} // namespace
} // namespace torva::old
