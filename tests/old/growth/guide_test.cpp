#include "scenes/common/guide/tutorial.hpp"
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
        EXPECT_FALSE(game.findName("navi").alive()) << scene << " at " << state << " leaves its speaker behind";
    }
}

} // namespace
} // namespace torva::old::growth
