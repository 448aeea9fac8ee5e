/*
 * Checks the bar of page buttons at the foot of the earlier screens: where the buttons lie, where
 * they lead and when the bar goes away. The places are compared with the tutorial's pointers,
 * which aim at fixed points. Making a new menu removes the one before, and so does opening a live
 * screen.
 */
#include "core/layers.hpp"
#include "core/scene.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "platform/display.hpp"
#include "tests/support/game.hpp"
#include "toolkit/press.hpp"

namespace torva::old {
namespace {

TEST(BottomMenu, LiesUnderTheHolesOfTheTutorialsPointers) {
    Game game;
    // The earlier home's pointers aim 40 above the bottom edge: the stage at the centre, the warehouse 65 to the left
    // and the units 63 to the right, with holes at least 77 across.
    constexpr double bottom = 480;
    // Half of the 320 wide portrait screen. The warehouse is then expected at 95 and the units at
    // 223, each within 2.
    constexpr double centre = 160;
    const std::pair<std::string_view, double> aims[] = {{"stage", centre}, {"bag", centre - 65}, {"card", centre + 63}};
    for (const auto& [page, x] : aims) {
        const Point button = bottomMenuButton(page);
        EXPECT_NEAR(button.x, x, 2) << page;
        EXPECT_DOUBLE_EQ(button.y, bottom - 40) << page;
    }
    // A button reaches 32 above its centre at 440, so the bar's top edge must be at 408 or higher.
    EXPECT_LE(bottom - setting().FOOTER_HEIGHT, bottom - 40 - 32) << "the buttons stand on the bar";
    EXPECT_EQ(bottomMenuEntries().size(), 5U);
    EXPECT_LE(bottomMenuButton("base").x + 32, 320) << "the last button fits the portrait screen";
}

TEST(BottomMenu, SwitchesByItsButtonsButNotByTheCurrentOne) {
    Game game;
    // Each button needs a scene to lead to, so an empty one is registered for every entry the
    // manager does not know yet.
    for (const BottomMenuEntry& entry : bottomMenuEntries())
        if (!gm().knows(entry.scene)) gm().add<Scene>(entry.scene);
    const Group menu = makeBottomMenu("home");
    ASSERT_EQ(menu.parent(), layers().front_ui);
    EXPECT_EQ(Sprite{asGroup(menu.find("footer_home")).children().front().id()}.path(), "image/ui/old/footer_lit.png")
        << "the current page is lit";
    EXPECT_FALSE(pushFunc(menu.find("footer_home"))) << "the current page's button does nothing";

    const Action toStage = pushFunc(menu.find("footer_stage"));
    ASSERT_TRUE(toStage);
    toStage();
    game.settle();
    EXPECT_EQ(game.scene(), "old.mode_stage");

    const Group again = makeBottomMenu("stage");
    EXPECT_FALSE(menu.alive()) << "a new menu replaces the one before";
    EXPECT_TRUE(pushFunc(again.find("footer_home")));
    removeBottomMenu();
    EXPECT_FALSE(again.alive());
}

TEST(BottomMenu, StaysOffTheLiveScreen) {
    Game game;
    gm().add<Scene>("old.mode_home");
    game.open("old.mode_home");
    // Made after the earlier scene has opened, so it is the step to the blank live scene that must
    // remove it.
    const Group menu = makeBottomMenu("home");
    game.open(Game::blankScene);
    EXPECT_FALSE(menu.alive());
}

} // namespace
} // namespace torva::old
