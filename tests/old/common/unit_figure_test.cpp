/*
 * Checks that a unit is drawn by its skeleton when it has a model and otherwise by its frame
 * animation, and that an EarlierSkeleton can be driven by hand. Names without any model must give
 * harmless empty results, because neither newUnitFigure nor loadSkeleton reports an error.
 */
#include "old/common/figures/skeleton.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "tests/support/game.hpp"
#include "toolkit/movieclip.hpp"

namespace torva::old {
namespace {

TEST(UnitFigure, StandsAsItsSkeletonElseAsItsFrames) {
    Game game{{.account = Account::Veteran}};
    ASSERT_TRUE(hasSkeletonModel("1"));
    const Group boned = newUnitFigure(game.root(), "1");
    ASSERT_EQ(boned.childCount(), 1);
    // The figure is a group with a single child; wrapping that child's id gives a typed handle to
    // the same node.
    const Skeleton skeleton{boned.children().front().id()};
    EXPECT_GT(skeleton.duration(), 0);
    EXPECT_TRUE(skeleton.visible());

    ASSERT_FALSE(hasSkeletonModel("partner1"));
    const Group framed = newUnitFigure(game.root(), "partner1");
    ASSERT_EQ(framed.childCount(), 1);
    const Anim frames{framed.children().front().id()};
    EXPECT_GT(frames.totalFrames(), 1);
    EXPECT_LT(frames.y(), 0) << "standing on its foot";

    // An unknown unit gives an empty group.
    EXPECT_EQ(newUnitFigure(game.root(), "nobody").childCount(), 0);
}

TEST(UnitFigure, TheEarlierSkeletonPlaysWhenAskedAndSeeksPartWay) {
    Game game{{.account = Account::Veteran}};
    EarlierSkeleton figure = loadSkeleton(game.root(), "1", {50, 60}, 0.1, "idle");
    ASSERT_TRUE(figure.skeleton.alive());
    EXPECT_FALSE(figure.skeleton.visible()) << "hidden until its caller shows it";
    EXPECT_EQ(figure.skeleton.position(), (Point{50, 60}));
    EXPECT_FALSE(figure.isPlay);
    // Loading alone does not start the animation; the first update() does.
    figure.update();
    EXPECT_TRUE(figure.isPlay);
    const double total = figure.getTotalTime();
    ASSERT_GT(total, 0);
    // From the start, half the total time lands at exactly half.
    figure.updateDelta(total / 2);
    EXPECT_NEAR(figure.skeleton.time(), total / 2, 1e-6);

    EarlierSkeleton missing = loadSkeleton(game.root(), "nobody", {}, 0.1);
    // A skeleton that was not found takes update() without starting and has a length of 0, so
    // callers must not divide by it.
    missing.update();
    EXPECT_FALSE(missing.isPlay);
    EXPECT_EQ(missing.getTotalTime(), 0);
}

} // namespace
} // namespace torva::old
