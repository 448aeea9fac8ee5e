/*
 * Checks how display objects live and die: removal from within callbacks, handles that outlast
 * their objects, geometry, order, what inspection reports and the end of a runtime. A handle does
 * not keep its object alive, and moving or removing through a dead one changes nothing. The last
 * test builds and ends a runtime of its own, where the others share the fixture's stage.
 */
#include "display_fixture.hpp"
#include "platform/inspection.hpp"
#include "platform/tween.hpp"

namespace torva {
namespace {

using Tree = DisplayFixture;

TEST_F(Tree, AnObjectMayBeRemovedInsideItsOwnCallbacks) {
    const std::vector<std::function<void(Group, Action)>> ways{
        [](Group root, Action act) { root.onTouch([act](const TouchEvent&) { return act(), false; }); },
        [](Group root, Action act) { root.onTap([act](const TapEvent&) { return act(), false; }); },
        [](Group root, Action act) { every(root, 1, act); },
        [](Group root, Action act) { onFrame(root, act); },
        [](Group root, Action act) { tween::to(root, {.x = 1, .onStart = act}); },
        [](Group root, Action act) { tween::to(root, {.time = 1, .iterations = forever, .onRepeat = act}); },
        [](Group root, Action act) { tween::value(root, 0, 1, {}, [act](double) { act(); }); },
    };
    for (const auto& bind : ways) {
        const Group root = newGroup(stage());
        newRect(root, 50, 50);
        std::string& state = root.attach<std::string>(100, 'x');
        std::vector<std::size_t> seen;
        // The callback holds root by value and goes on using the handle after its object has gone.
        // The reference state points into an attachment of that object, which therefore has to
        // outlive remove() for as long as the callback runs.
        bind(root, [&, root] {
            root.remove();
            root.setX(5);
            newRect(root, 1, 1).at(1, 1);
            seen.push_back(state.size());
        });
        tap({5, 5});
        step(3);
        // One entry means one call, though three frames pass in which a timer or a repeating tween
        // could have fired again.
        EXPECT_THAT(seen, testing::ElementsAre(100));
        EXPECT_EQ(inspection::counts(), inspection::Counts{});
    }
}

TEST_F(Tree, ADeadHandleDoesNotReachTheNextTenantOfItsSlot) {
    const Shape first = newRect(stage(), 10, 10);
    bool deadWhenTold = false;
    first.onRemove([&] { deadWhenTold = !first.alive(); });
    first.remove();
    const Shape second = newRect(stage(), 10, 10).at(3, 4);
    first.setX(99);
    first.remove();
    EXPECT_TRUE(deadWhenTold);
    EXPECT_EQ(first.width(), 0);
    EXPECT_EQ(second.position(), (Point{3, 4}));
}

TEST_F(Tree, BoundsFollowAnchorsScalesAndRotations) {
    const Group group = newGroup(stage()).at(100, 50).withScale(-2, 2);
    const Shape rect = newRect(group, 20, 10).anchored(anchor::topLeft).at(5, 5);
    newGroup(group).at(500, 500);
    // In the group the rect spans 5 to 25 across and 5 to 15 down. Scaled by -2, its sides land at
    // 100 - 50 = 50 and 100 - 10 = 90; top and bottom are 50 + 10 = 60 and 50 + 30 = 80. The empty
    // group at 500 adds nothing.
    EXPECT_EQ(group.contentBounds(), (Bounds{50, 60, 90, 80}));
    EXPECT_EQ(group.getWidth(), 40);
    EXPECT_EQ(rect.contentToLocal({50, 80}), (Point{20, 10}));
    rect.setRotation(90);
    // A quarter turn about the anchor at (5, 5) takes the corner (20, 10) to (-10, 20), so the
    // left edge is 5 - 10 = -5 and the bottom 5 + 20 = 25.
    EXPECT_NEAR(rect.boundsInParent().left, -5, 1e-9);
    EXPECT_NEAR(rect.boundsInParent().bottom, 25, 1e-9);
}

TEST_F(Tree, ReordersButNeverMakesALoop) {
    const Group outer = newGroup(stage());
    const Node a = newRect(outer, 1, 1);
    const Group inner = newGroup(outer);
    // Obeying this would make outer its own ancestor, so the call leaves the tree as it was.
    inner.insert(outer);
    a.toFront();
    EXPECT_EQ(outer.parent(), stage());
    EXPECT_THAT(outer.children(), testing::ElementsAre(inner, a));
}

TEST_F(Tree, InspectionSeesWhatMovesIntoView) {
    const Group list = newGroup(stage());
    list.setClip({0, 0, 100, 100});
    const Group row = newGroup(newGroup(list));
    const TextNode label = newTextNode(row, "遠い", {}).at(50, 200);
    newTextNode(list, "透明", {}).at(50, 50).withAlpha(0);
    EXPECT_THAT(inspection::texts(), testing::IsEmpty());
    label.setY(50);
    ASSERT_EQ(inspection::texts().size(), 1U);
    EXPECT_EQ(inspection::texts().front().content, "遠い");

    // A group learns its reach from all its children, those that are hidden too, and forgets it when one moves.
    label.setY(200);
    const TextNode hidden = newTextNode(row, "隠れ", {}).at(50, 50).shown(false);
    EXPECT_THAT(inspection::texts(), testing::IsEmpty());
    // Only the visibility changes, so the text is found only if the row's reach already counted it
    // while hidden.
    hidden.setVisible(true);
    ASSERT_EQ(inspection::texts().size(), 1U);
    EXPECT_EQ(inspection::texts().front().content, "隠れ");
    hidden.setY(300);
    label.setY(20);
    ASSERT_EQ(inspection::texts().size(), 1U);
    EXPECT_EQ(inspection::texts().front().content, "遠い");
}

TEST(RuntimeEnd, DestructorsMayStillUseThePlatform) {
    struct Meddler {
        Group group = newGroup(stage());
        ~Meddler() {
            group.remove();
            newGroup(stage()).attach<std::string>(100, 'x');
            after(Owner::application(), 1, [] {});
            perRun<std::vector<int>>().push_back(1);
        }
    };
    // A callback kept by the runtime refers to this flag, so it is declared outside the runtime's
    // block.
    bool told = false;
    Node kept;
    {
        const Runtime runtime({.virtualTime = 0});
        kept = perRun<Meddler>().group;
        kept.attach<Meddler>().group.onRemove([&] { told = true; });
        stage().attach<Meddler>();
        // The fourth Meddler to wait for the end, after one per run, one on a node and one on the
        // stage. Their destructors create objects, timers and per-run data while the runtime is
        // being taken down.
        onFrame(stage(), [held = std::make_shared<Meddler>()] {});
    }
    kept.remove();
    EXPECT_FALSE(kept.alive());
    // The destructor does remove the watched group, but onRemove callbacks stay silent when the
    // runtime ends.
    EXPECT_FALSE(told);
}

} // namespace
} // namespace torva
