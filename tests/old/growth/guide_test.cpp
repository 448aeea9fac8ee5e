#include "old/common/frame/navigator.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

namespace torva::old::growth {
namespace {

TEST(GrowthGuide, ALinesTapCatcherGoesWithItsScene) {
    // A line of the guide waits for a tap over the whole screen; another scene may open before that tap comes. The
    // catcher goes with its scene: the first tap on the next one reaches the button under it, and neither speaks the
    // line that waited, nor points, nor moves the tutorial on.
    const struct {
        int state;
        const char* scene;
        int tapsBefore;
        const char* waiting; ///< The line that the tap would have brought, if any.
    } cases[] = {{8, "old.mode_team", 0, "team1-1_2"},
                 {8, "old.mode_team", 1, ""},
                 {10, "old.mode_team", 1, ""},
                 {17, "old.mode_equip", 1, ""}};
    for (const auto& [state, scene, tapsBefore, waiting] : cases) {
        const std::unique_ptr<Game> run = openInTutorial(state, scene);
        Game& game = *run;
        for (int tap = 0; tap < tapsBefore; ++tap) {
            game.tap(screen::middle());
            game.wait(500);
        }
        ASSERT_TRUE(game.findName("navi").alive()) << scene << " at " << state << " speaks a line first";
        game.open("old.mode_stage");
        game.wait(500);
        const Node mainStages = game.findName("stage_name_main");
        ASSERT_TRUE(mainStages.alive()) << scene << " at " << state;
        game.tap(mainStages.contentBounds().center());
        game.settle();
        EXPECT_TRUE(game.findName("chapterStrip").alive()) << scene << " at " << state << ": the first tap is lost";
        EXPECT_EQ(tutorialState(), state) << scene << " at " << state;
        EXPECT_FALSE(game.findName("tutoPointer").alive()) << scene << " at " << state << " points";
        if (*waiting) {
            EXPECT_FALSE(game.shows(naviText(waiting))) << scene << " at " << state << " speaks on";
        }
    }
}

/// A new player who holds nothing that the unit could wear (the box's piece spent or never taken) is not kept at the
/// equipment's lesson: its line says the way to the next battle, and a tap saves 17 and points at 出撃.
TEST(GrowthGuide, TheEquipmentsLessonPassesOnWhenNothingCanBeWorn) {
    Game game{{.account = Account::New, .tutorialState = 15, .earlier = true}};
    game.open("old.mode_equip");
    game.wait(500);
    EXPECT_FALSE(game.shows("光っている枠を押して\n付ける装備を選びましょう。"));
    EXPECT_TRUE(game.shows("では下の「出撃」を押して\n次の作戦へ向かいましょう！"));
    game.tap(screen::middle());
    game.settle();
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 17);
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 17);
    EXPECT_TRUE(game.findName("tutoPointer").alive());
}

TEST(GrowthGuide, TheBackKeyLeadsEachLineOnAsATapDoes) {
    // The guides of the warehouse, the squads, the equipment and the enhancement speak line by line, each line waiting
    // for a tap anywhere: the key leads on alike, where it asked to quit over the line.
    const struct {
        int state;
        const char* scene;
        int steps;
    } cases[] = {{15, "old.mode_bag", 1},   {8, "old.mode_team", 2},     {10, "old.mode_team", 2},
                 {17, "old.mode_equip", 3}, {17, "old.mode_enhance", 2}, {19, "old.mode_enhance", 4}};
    for (const auto& [state, scene, steps] : cases) {
        const auto start = [state, scene] { return openInTutorial(state, scene); };
        EXPECT_TRUE(backKeyLeadsAsATapDoes(start, steps)) << scene << " at " << state;
    }
}

/// A pointer that its lesson gives alone stands with no line beside it.
testing::AssertionResult pointsWithoutWords(Game& game) {
    if (!game.findName("tutoPointer").alive()) return testing::AssertionFailure() << "no pointer";
    if (game.findName("navi").alive()) return testing::AssertionFailure() << "a line beside the pointer";
    return testing::AssertionSuccess();
}

/// The unit list's pointers at 8 and 17 and the remodel's way home at 19 come alone, and what they mark leads on.
TEST(GrowthGuide, APointerThatTheLessonGivesAloneComesWithoutWords) {
    const struct {
        int state;
        const char* scene;
        int lines; ///< The guide's lines before the pointer, each led on by a tap.
        const char* next;
        const char* nextScene;
    } cases[] = {{8, "old.mode_card", 0, "", ""},
                 {17, "old.mode_card", 0, "", ""},
                 {19, "old.mode_enhance", 4, "ホーム", "old.mode_home"}};
    for (const auto& [state, scene, lines, next, nextScene] : cases) {
        const std::unique_ptr<Game> run = openInTutorial(state, scene);
        Game& game = *run;
        for (int line = 0; line < lines; ++line) {
            game.tap(screen::middle());
            game.settle();
        }
        EXPECT_TRUE(pointsWithoutWords(game)) << scene << " at " << state;
        if (*next == '\0') continue;
        game.press(std::string_view(next));
        EXPECT_EQ(game.scene(), nextScene) << scene << " at " << state;
    }
}

/// From the warehouse's box to the equipment's list the pointers come alone; the warehouse's one line at 15, which
/// comes before its pointer, is the only one spoken.
TEST(GrowthGuide, TheLessonFromTheBoxToTheEquipmentPointsWithoutWords) {
    const std::unique_ptr<Game> run = openInTutorial(13, "old.mode_bag");
    Game& game = *run;
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the box";
    game.press(Point{40, 160});
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the box's popup";
    game.pressName("openOne");
    game.wait(3000);
    game.press("確認");
    ASSERT_EQ(tutorialState(), 15);
    EXPECT_TRUE(game.shows(naviText("equip1-1_1")));
    game.tap(screen::middle());
    game.settle();
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the way to the units";
    game.press("ユニット");
    ASSERT_EQ(game.scene(), "old.mode_card");
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the unit list's equipment button";
    game.press(Point{290, 150});
    ASSERT_EQ(game.scene(), "old.mode_equip");
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the first slot";
    game.press(Point{172, 100});
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the selection's first cell";
}

/// The remodel guide's picture at its fourth line stands above the speaker's name plate, which it covered.
TEST(GrowthGuide, TheRemodelPictureLeavesTheSpeakersNameClear) {
    Game game{{.account = Account::New, .tutorialState = 19, .earlier = true}};
    game.open("old.mode_enhance");
    game.wait(1500);
    for (int tap = 0; tap < 3; ++tap) {
        game.tap(screen::middle());
        game.settle();
    }
    const Node picture = game.findImage("image/ui/tutorial/tutorialImage2.png");
    ASSERT_TRUE(picture.alive());
    const Node name = game.findText("ヒナタ");
    ASSERT_TRUE(name.alive());
    EXPECT_LE(picture.contentBounds().bottom, name.contentBounds().top)
        << "the picture reaches " << picture.contentBounds().bottom << ", the name starts at "
        << name.contentBounds().top;
}

} // namespace
} // namespace torva::old::growth
