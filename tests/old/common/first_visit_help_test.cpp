/*
 * Checks when the first-visit help appears, what its closing saves and what it leaves behind. A
 * help that shows returns a live node, and the tap that closes it sets the page's flag and calls
 * the callback. When the help has been seen already, the callback runs at once and the node is not
 * alive. The help button's pictures take a separate path that touches no flags.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "platform/display.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

constexpr std::string_view picture = "image/ui/tutorial/tutorialImage10.png";

TEST(FirstVisitHelp, ShowsOnceAfterTheTutorialAndRemembersIt) {
    Game game{{.firstVisits = true}};
    int done = 0;
    ASSERT_TRUE(showFirstVisitHelp(game.root(), "compose", picture, [&] { ++done; }).alive());
    EXPECT_TRUE(game.showsImage(picture));
    EXPECT_EQ(done, 0);
    game.tap(Point{20, 20});
    game.step(2);
    EXPECT_FALSE(game.showsImage(picture));
    EXPECT_EQ(done, 1);
    // Reads the saved record back instead of the flags in memory, so a flag that was set but not
    // written would fail here.
    EXPECT_TRUE(loadSavedRecord(perServer("pageTutorialFlag"))["compose"].isSet()) << "saved at once";

    EXPECT_FALSE(showFirstVisitHelp(game.root(), "compose", picture, [&] { ++done; }).alive());
    EXPECT_EQ(done, 2) << "an already seen help goes straight on";
}

TEST(FirstVisitHelp, ThePictureStandsClearOfTheHeadBarAndTheBottomMenu) {
    Game game{{.firstVisits = true}};
    screen::setSize(screen::portrait);
    // One step after the size change lets the layout follow before the picture is placed and
    // measured.
    game.step();
    ASSERT_TRUE(showFirstVisitHelp(game.root(), "compose", picture).alive());
    const Bounds shown = game.findImage(picture).contentBounds();
    EXPECT_GE(shown.top, setting().HEADER_HEIGHT);
    EXPECT_LE(shown.bottom, screen::portrait.height - setting().FOOTER_HEIGHT);
}

TEST(FirstVisitHelp, AHelpThatItsSceneTookAwayLeavesTheNextTapAndTheFlagAlone) {
    Game game{{.firstVisits = true}};
    // Counted before the help opens, because its tap catcher sits on the stage rather than under
    // the root node, where a leftover would block every later tap.
    const int before = stage().childCount();
    bool done = false;
    showFirstVisitHelp(game.root(), "compose", picture, [&] { done = true; }).remove();
    game.step(2);
    EXPECT_EQ(stage().childCount(), before) << "no catcher is left over everything";
    EXPECT_FALSE(done);
    // The flag belongs to closing by tap, not to showing, so a help removed with its scene can
    // appear on the next visit.
    EXPECT_FALSE(PAGE_TUTORIAL_FLAG()["compose"].isSet());
}

TEST(FirstVisitHelp, NeverShowsDuringTheTutorial) {
    Game game{{.tutorialState = 10, .firstVisits = true}};
    EXPECT_FALSE(showFirstVisitHelp(game.root(), "bagdata", picture).alive());
    EXPECT_FALSE(PAGE_TUTORIAL_FLAG()["bagdata"].isSet());
}

TEST(FirstVisitHelp, TheHelpButtonShowsItsPicturesInTurnAndSavesNothing) {
    Game game{{.firstVisits = true}};
    const std::vector<std::string> pictures{"image/ui/tutorial/tutorialImage10.png",
                                            "image/ui/tutorial/tutorialImage6.png",
                                            "image/ui/tutorial/tutorialImage8.png"};
    bool closed = false;
    showHelpPictures(game.root(), pictures, [&] { closed = true; });
    // Each tap moves on by one picture. The callback must stay silent until the third has been
    // tapped away, so closed is checked before every tap.
    for (const std::string& shown : pictures) {
        EXPECT_TRUE(game.showsImage(shown));
        EXPECT_FALSE(closed);
        game.tap(Point{20, 20});
        game.step(2);
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.showsImage(pictures.back()));
    EXPECT_TRUE(PAGE_TUTORIAL_FLAG().empty());
}

} // namespace
} // namespace torva::old
