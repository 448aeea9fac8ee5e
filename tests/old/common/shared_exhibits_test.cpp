#include "old/common/bench.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/frame.hpp"
#include "old/common/frame/head_bar.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(SharedExhibits, EachOpensOnTheBenchWithAllItsArt) {
    Game game{{.account = Account::Veteran, .sandbox = true}};
    int shown = 0;
    for (const bench::Exhibit& exhibit : bench::exhibits()) {
        if (!exhibit.caption.starts_with("共通部品")) continue;
        ++shown;
        exhibit.open(game.root());
        game.settle();
        EXPECT_THAT(game.missing(), testing::IsEmpty()) << exhibit.caption;
        game.tap(Point{300, 20});
        game.settle();
    }
    EXPECT_EQ(shown, 5);
    removeBottomMenu();
}

using BenchOfTheEarlierGame = EarlierGame;

// A player who opened the bench from the earlier home finds its heading and rows uncovered by the home's bars, and
// goes back to the earlier home, not to the live title.
TEST_F(BenchOfTheEarlierGame, StandsClearOfTheHomesBarsAndLeadsBackToTheEarlierHome) {
    makeHeadBar();
    makeBottomMenu("home");
    game.open(benchScene);
    EXPECT_FALSE(game.findName("footer_home").alive());
    EXPECT_FALSE(game.findText("ホーム").alive());
    game.pressName("back");
    EXPECT_EQ(game.scene(), "old.mode_home");
}

} // namespace
} // namespace torva::old
