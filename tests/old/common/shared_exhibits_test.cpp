#include "old/common/bench.hpp"
#include "old/common/bottom_menu.hpp"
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

} // namespace
} // namespace torva::old
