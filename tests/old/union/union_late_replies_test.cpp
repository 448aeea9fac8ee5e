#include "core/game_state.hpp"
#include "tests/support/game.hpp"

#include <gtest/gtest.h>

namespace torva::old::unions {
namespace {

constexpr std::string_view backButton = "image/ui/back.png";

/// A purchase whose reply comes only once the hub has gone: what the server sold and took is filed all the same, and
/// the shop's back button, which stands on the layer above the scene, goes with the scene instead of standing on the
/// home, calling back into the shop that has gone.
TEST(UnionShop, APurchaseAnsweredAfterTheHubHasGoneIsFiledAndLeavesNoBackButtonBehind) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_EQ(game.server().ask(game.uid(), "reqcode@4659&guild_name@市&icon@0&check@0&comment@&style@2")["code"],
              Record(0));
    game.open("old.mode_union");
    game.pressImage("image/ui/union/union_shop.png");
    ASSERT_TRUE(game.findImage(backButton).alive());
    const Record before = game.server().account(game.uid())["stacks"].clone();
    game.answerLate(4088);
    game.pressImage("image/ui/base/shopBG.png");
    game.press("購入");
    game.press("はい");
    ASSERT_TRUE(game.until([&] { return game.holdsReply(); }));
    game.open("old.mode_home");
    game.settle();
    ASSERT_FALSE(game.holdsReply());
    int changed = 0;
    for (const auto& [no, count] : game.server().account(game.uid())["stacks"].entries()) {
        if (count == before[no]) continue;
        ++changed;
        EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), count.integer64()) << "item " << no;
    }
    EXPECT_GT(changed, 0) << "the server sold it";
    EXPECT_FALSE(game.findImage(backButton).alive()) << "the shop's back button on the home";
}

} // namespace
} // namespace torva::old::unions
