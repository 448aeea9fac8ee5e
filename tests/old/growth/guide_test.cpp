#include "old/common/frame/navigator.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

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
        Game game{{.account = Account::New, .tutorialState = state, .earlier = true}};
        game.open(scene);
        game.wait(1500);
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
        const auto start = [state, scene] {
            auto game =
                std::make_unique<Game>(GameOptions{.account = Account::New, .tutorialState = state, .earlier = true});
            game->open(scene);
            game->wait(1500);
            return game;
        };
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
        Game game{{.account = Account::New, .tutorialState = state, .earlier = true}};
        game.open(scene);
        game.wait(1500);
        const Node speaker = game.findImage("image/document/chara/chr_101.png");
        ASSERT_TRUE(speaker.alive()) << scene << " at " << state;
        const Node menu = game.findImage("image/ui/old/footer_bg.png");
        ASSERT_TRUE(menu.alive()) << scene << " at " << state;
        EXPECT_LE(speaker.contentBounds().bottom, menu.contentBounds().top + 0.5) << scene << " at " << state;
    }
}

} // namespace
} // namespace torva::old::growth
