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
        bind(root, [&, root] {
            root.remove();
            root.setX(5);
            newRect(root, 1, 1).at(1, 1);
            seen.push_back(state.size());
        });
        tap({5, 5});
        step(3);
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
    EXPECT_EQ(group.contentBounds(), (Bounds{50, 60, 90, 80}));
    EXPECT_EQ(group.getWidth(), 40);
    EXPECT_EQ(rect.contentToLocal({50, 80}), (Point{20, 10}));
    rect.setRotation(90);
    EXPECT_NEAR(rect.boundsInParent().left, -5, 1e-9);
    EXPECT_NEAR(rect.boundsInParent().bottom, 25, 1e-9);
}

TEST_F(Tree, ReordersButNeverMakesALoop) {
    const Group outer = newGroup(stage());
    const Node a = newRect(outer, 1, 1);
    const Group inner = newGroup(outer);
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
    hidden.setVisible(true);
    ASSERT_EQ(inspection::texts().size(), 1U);
    EXPECT_EQ(inspection::texts().front().content, "隠れ");
    hidden.setY(300);
    label.setY(20);
    ASSERT_EQ(inspection::texts().size(), 1U);
    EXPECT_EQ(inspection::texts().front().content, "遠い");
}

/// What an opaque cover of the whole screen hides is not seen; what it lets show through, or stands in front, is, and
/// so is what a picture of the screen shows.
TEST_F(Tree, InspectionSeesNothingBeneathAnOpaqueCoverOfTheScreen) {
    const Texture solid = picture("solid.png", png(8, 8, [](int, int) { return white; }));
    const Texture holed =
        picture("holed.png", png(8, 8, [](int x, int) { return x == 0 ? white.withAlpha(0) : white; }));
    const auto contents = [](const std::vector<inspection::Visible>& found) {
        std::vector<std::string> seen;
        for (const inspection::Visible& visible : found)
            seen.push_back(visible.content);
        return seen;
    };
    newTextNode(stage(), "下", {}).at(50, 50).named("beneath");
    // Eight pixels a side, stretched a little beyond the screen.
    const auto coverScreen = [](Node node) { node.setScale((screen::width + 10) / 8, (screen::height + 10) / 8); };
    const Sprite cover = newSprite(stage(), solid).at(screen::center);
    coverScreen(cover);
    newTextNode(stage(), "上", {}).at(60, 60);
    EXPECT_THAT(contents(inspection::texts()), testing::ElementsAre("上"));
    EXPECT_THAT(contents(inspection::images()), testing::ElementsAre("solid.png"));
    EXPECT_THAT(contents(inspection::namedObjects()), testing::ElementsAre("beneath")) << "names are found covered";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case uncovered[] = {
        {"a see-through picture", [&] { cover.setTexture(holed); }},
        {"half the screen", [&] { cover.setScale(screen::width / 16, screen::height / 8); }},
        {"at half alpha", [&] { cover.setAlpha(0.5); }},
        {"turned", [&] { cover.setRotation(10); }},
        // Last, since it stays: what it shows is what lies beneath it.
        {"a picture of the screen",
         [&] {
             cover.setVisible(false);
             captureScreen(stage()).at(screen::center);
         }},
    };
    for (const Case& shown : uncovered) {
        SCOPED_TRACE(shown.what);
        cover.setTexture(solid);
        coverScreen(cover);
        cover.setAlpha(1);
        cover.setRotation(0);
        ASSERT_THAT(contents(inspection::texts()), testing::ElementsAre("上"));
        shown.change();
        EXPECT_THAT(contents(inspection::texts()), testing::ElementsAre("下", "上"));
    }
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
    bool told = false;
    Node kept;
    {
        const Runtime runtime({.virtualTime = 0});
        kept = perRun<Meddler>().group;
        kept.attach<Meddler>().group.onRemove([&] { told = true; });
        stage().attach<Meddler>();
        onFrame(stage(), [held = std::make_shared<Meddler>()] {});
    }
    kept.remove();
    EXPECT_FALSE(kept.alive());
    EXPECT_FALSE(told);
}

} // namespace
} // namespace torva
