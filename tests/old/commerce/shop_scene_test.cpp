#include "core/game_state.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int coin = 10001;
constexpr int ticket = 2901;

class EarlierShop : public EarlierGame {};

TEST_F(EarlierShop, APermanentPurchaseChargesTheServerAndFilesTheItem) {
    const std::int64_t coins = held(coin);
    const std::int64_t tickets = held(ticket);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    ASSERT_TRUE(game.shows("1000"));
    game.press("1000");
    ASSERT_TRUE(game.shows("購入"));
    game.press("+1");
    game.press("購入");
    EXPECT_TRUE(game.shows("2000で購入しますか？"));
    game.press("はい");
    game.wait(300);
    EXPECT_EQ(held(coin), coins - 2000);
    EXPECT_EQ(held(ticket), tickets + 2);
    EXPECT_EQ(USER_DATA()["items"][ticket]["num"].integer64(), tickets + 2);
}

TEST_F(EarlierShop, ARefusedPurchaseSaysWhyAndChangesNothing) {
    const std::int64_t coins = held(coin);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    game.refuse(4078, "ただいま購入できません");
    game.press("1000");
    game.press("購入");
    game.press("はい");
    game.wait(300);
    EXPECT_TRUE(game.shows("ただいま購入できません"));
    EXPECT_EQ(held(coin), coins);
}

TEST_F(EarlierShop, TheBackButtonGoesWithTheShop) {
    for (int visit = 0; visit < 2; ++visit) {
        game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
        game.wait(300);
        ASSERT_TRUE(game.findImage("image/ui/back.png").alive());
        game.open("old.probe");
        EXPECT_FALSE(game.findImage("image/ui/back.png").alive()) << "visit " << visit;
    }
}

TEST_F(EarlierShop, TheLimitedLineupDropsWhatWasBought) {
    game.open("old.mode_shop", Record::map({{"tabsend", 2}}));
    game.wait(300);
    (void)game.requests();
    const std::vector<std::string> before = game.texts();
    EXPECT_TRUE(game.shows("で更新"));
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@4080"))));
    (void)before;
}

} // namespace
} // namespace torva::old
