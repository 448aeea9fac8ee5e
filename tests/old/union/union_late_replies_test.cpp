#include "core/game_state.hpp"
#include "tests/support/game.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace torva::old::unions {
namespace {

constexpr std::string_view backButton = "image/ui/back.png";

/// The hub's replies that come only once the hub has gone, for a member of a union of its own.
class UnionLateReplies : public testing::Test {
protected:
    UnionLateReplies() {
        EXPECT_EQ(game.server().ask(game.uid(), "reqcode@4659&guild_name@市&icon@0&check@0&comment@&style@2")["code"],
                  Record(0));
        game.open("old.mode_union");
    }

    /// Holds back the reply to that code, does what sends it, and leaves for the home while it waits.
    void leaveWhileItWaits(int code, const std::function<void()>& send) {
        before_ = game.server().account(game.uid())["stacks"].clone();
        game.answerLate(code);
        send();
        ASSERT_TRUE(game.until([&] { return game.holdsReply(); }));
        game.open("old.mode_home");
        game.settle();
        ASSERT_FALSE(game.holdsReply());
    }

    /// Each item that the server changed meanwhile, as the client holds it.
    void expectFiled() {
        int changed = 0;
        for (const auto& [no, count] : game.server().account(game.uid())["stacks"].entries()) {
            if (count == before_[no]) continue;
            ++changed;
            EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), count.integer64()) << "item " << no;
        }
        EXPECT_GT(changed, 0) << "the server acted";
    }

    Game game{{.account = Account::Veteran, .earlier = true}};
    Record before_;
};

/// What the server sold and took is filed all the same, and the shop's back button, which stands on the layer above
/// the scene, goes with the scene instead of standing on the home, calling back into the shop that has gone.
TEST_F(UnionLateReplies, APurchaseIsFiledAndLeavesNoBackButtonBehind) {
    game.pressImage("image/ui/union/union_shop.png");
    ASSERT_TRUE(game.findImage(backButton).alive());
    leaveWhileItWaits(4088, [&] {
        game.pressImage("image/ui/base/shopBG.png");
        game.press("購入");
        game.press("はい");
    });
    expectFiled();
    EXPECT_FALSE(game.findImage(backButton).alive()) << "the shop's back button on the home";
}

TEST_F(UnionLateReplies, AConstructionIsFiled) {
    game.pressImage("image/ui/union/union_build.png");
    leaveWhileItWaits(4682, [&] {
        game.press("建設10進行");
        game.press("はい");
    });
    expectFiled();
}

} // namespace
} // namespace torva::old::unions
