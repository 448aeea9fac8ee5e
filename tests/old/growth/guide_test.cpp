#include "core/layers.hpp"
#include "core/settings.hpp"
#include "old/common/frame/navigator.hpp"
#include "platform/inspection.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

TEST(GrowthGuide, ATapCatcherLeftBehindByItsSceneLeadsNowhere) {
    // A line of the guide waits for a tap over the whole screen; another scene may open before that tap comes, and
    // the taps that follow must neither speak, nor point, nor move the tutorial on.
    const struct {
        int state;
        const char* scene;
        int tapsBefore;
    } cases[] = {{8, "old.mode_team", 0}, {8, "old.mode_team", 1}, {10, "old.mode_team", 1}, {17, "old.mode_equip", 1}};
    for (const auto& [state, scene, tapsBefore] : cases) {
        const std::unique_ptr<Game> run = openInTutorial(state, scene);
        Game& game = *run;
        for (int tap = 0; tap < tapsBefore; ++tap) {
            game.tap(screen::middle());
            game.wait(500);
        }
        ASSERT_TRUE(game.findName("navi").alive()) << scene << " at " << state << " speaks a line first";
        game.open("old.mode_card");
        for (int tap = 0; tap < 3; ++tap) {
            game.tap(screen::middle());
            game.settle();
        }
        EXPECT_EQ(tutorialState(), state) << scene << " at " << state;
        EXPECT_EQ(game.scene(), "old.mode_card") << scene << " at " << state;
        // The unit list speaks its own line beside its pointer (states 8 and 17), and no other scene's.
        const std::string own = state == 8 ? naviText("card1-1_1") : state == 17 ? naviText("card1-3_1") : "";
        EXPECT_EQ(game.findName("navi").alive(), !own.empty()) << scene << " at " << state << " leaves its speaker";
        if (!own.empty()) {
            EXPECT_TRUE(game.shows(own)) << scene << " at " << state << " leaves its speaker behind";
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

TEST(GrowthGuide, TheSpeakerBesideAPointerStandsClearOfTheBottomMenu) {
    // The lines of the unit list and the warehouse stand beside the bottom menu, which the pointers point into.
    const struct {
        int state;
        const char* scene;
    } cases[] = {{8, "old.mode_card"}, {17, "old.mode_card"}, {13, "old.mode_bag"}};
    for (const auto& [state, scene] : cases) {
        const std::unique_ptr<Game> run = openInTutorial(state, scene);
        Game& game = *run;
        const Node speaker = game.findImage("image/document/chara/chr_101.png");
        ASSERT_TRUE(speaker.alive()) << scene << " at " << state;
        const Node menu = game.findImage("image/ui/old/footer_bg.png");
        ASSERT_TRUE(menu.alive()) << scene << " at " << state;
        EXPECT_LE(speaker.contentBounds().bottom, menu.contentBounds().top + 0.5) << scene << " at " << state;
    }
}

/// The pointers that lead out of the warehouse's lesson (to the units, at 15) and out of the remodel's (home, at 19)
/// come with a line that names the button they mark, where the finger stood alone after lines about other things.
TEST(GrowthGuide, APointerIntoTheBottomMenuComesWithALineNamingItsButton) {
    const struct {
        int state;
        const char* scene;
        int taps;
        const char* button;
        const char* next;
    } cases[] = {{15, "old.mode_bag", 1, "ユニット", "old.mode_card"},
                 {19, "old.mode_enhance", 4, "ホーム", "old.mode_home"}};
    for (const auto& [state, scene, taps, button, next] : cases) {
        const std::unique_ptr<Game> run = openInTutorial(state, scene);
        Game& game = *run;
        for (int tap = 0; tap < taps; ++tap) {
            game.tap(screen::middle());
            game.settle();
        }
        ASSERT_TRUE(game.findName("tutoPointer").alive()) << scene << " at " << state;
        const std::string quoted = fmt::format("「{}」", button);
        const bool named = std::ranges::any_of(
            game.texts(), [&quoted](const std::string& text) { return text.find(quoted) != std::string::npos; });
        EXPECT_TRUE(named) << scene << " at " << state << " points with no line that names " << quoted;
        // The line leaves the button open to the finger.
        game.tap(std::string_view(button));
        game.settle();
        EXPECT_EQ(game.scene(), next) << scene << " at " << state;
        EXPECT_FALSE(game.shows(quoted)) << scene << " at " << state << " leaves its line behind";
    }
}

/// The line over the warehouse's box at 13 stands above the head bar, whose plate covered its first line.
TEST(GrowthGuide, TheBoxLineStandsClearOfTheHeadBarAndTheBox) {
    Game game{{.account = Account::New, .tutorialState = 13, .earlier = true}};
    game.open("old.mode_bag");
    game.wait(1500);
    game.tap(Point{40, 160});
    game.settle();
    const Node line = game.findText(naviText("bag1-1_2"));
    ASSERT_TRUE(line.alive());
    bool aboveHeadBar = false;
    for (Group at = line.parent(); at.alive(); at = at.parent())
        if (at == layers().now_front) aboveHeadBar = true;
    EXPECT_TRUE(aboveHeadBar || line.contentBounds().top >= setting().HEADER_HEIGHT)
        << "the line's top stands at " << line.contentBounds().top << ", under the head bar";

    // The box fills the middle, so the line speaks without the speaker's picture, which would hang over its icon.
    std::vector<Bounds> icons;
    std::vector<Bounds> speakers;
    for (const inspection::Visible& image : inspection::images()) {
        if (image.content.starts_with("image/document/icon/")) icons.push_back(image.bounds);
        if (image.content.starts_with("image/document/chara/")) speakers.push_back(image.bounds);
    }
    ASSERT_FALSE(icons.empty());
    for (const Bounds& speaker : speakers)
        EXPECT_FALSE(speaker.overlaps(icons.back())) << "the speaker's picture stands over the box's icon";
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
