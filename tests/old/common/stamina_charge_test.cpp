/*
 * Checks the offer to refill stamina for gems, from its opening through the answer of the server.
 * Each test sets the local account's balances, opens the offer through the fixture and presses a
 * button, then compares the local account with what the server holds. A refill closes the offer
 * and updates both sides, whereas a refusal leaves the local figures alone and the offer open.
 */
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/store/stamina_charge.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int gems = 10002;
constexpr int stamina = 10003;

class StaminaCharge : public EarlierGame {
protected:
    // The assertion ends just this helper when it fails, not the test that called it, so a test
    // goes on after a failed opening.
    void openOffer() {
        makeStaminaChargeView();
        game.settle();
        game.wait(300);
        ASSERT_TRUE(game.shows("回復しますか？"));
    }
};

TEST_F(StaminaCharge, ARefillChargesTheGemsAndGoesPastTheCap) {
    EarlierAccount& account = earlier();
    // The local gems are set to the server's balance first, so that the comparison after the
    // refill starts from equal figures.
    account.GEM = held(gems);
    const std::int64_t before = held(stamina);
    openOffer();
    EXPECT_TRUE(game.shows("50ジェイルを使ってスタミナを"));
    game.press("OK");
    game.wait(300);
    EXPECT_EQ(held(stamina), before + 60);
    EXPECT_EQ(account.STAMINA, before + 60);
    EXPECT_EQ(account.GEM, held(gems));
    EXPECT_TRUE(game.shows("スタミナを60回復しました"));
    EXPECT_FALSE(game.shows("回復しますか？"));
    EXPECT_FALSE(loading::running());
}

TEST_F(StaminaCharge, TheOpenedWindowsVeilLetsTheSceneShowThrough) {
    openOffer();
    game.wait(500);
    // Stays at -1 if no child is wide enough, which fails the check below instead of passing by
    // accident.
    double veil = -1;
    // The veil is recognised by its width. What shows through depends on the node's alpha times
    // that of its fill, about 0.78 here.
    for (const Node child : layers().front_message.children())
        if (child.getWidth() > 400) veil = child.alpha() * child.fill().a;
    EXPECT_NEAR(veil, 200.0 / 255, 0.01) << "the opening fades the veil in to its own darkness, not to opaque";
}

TEST_F(StaminaCharge, OneGemShortAsksToBuyGemsAndSendsNothing) {
    // One below the price of 50. The shortage is decided on this local figure.
    earlier().GEM = 49;
    openOffer();
    (void)game.requests();
    game.press("OK");
    EXPECT_TRUE(game.shows("ジェイルが足りません。"));
    game.press("いいえ");
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("p@buy"))));
    EXPECT_TRUE(game.shows("回復しますか？"));
}

TEST_F(StaminaCharge, ARefusedOrEmptyRefillChangesNothingAndSaysWhy) {
    struct Case {
        server::Fault fault;
        std::string_view shown;
    };
    // A refusal shows the server's own words. An answer of "OK" without the figures, or with the
    // stamina alone, is treated like a broken connection.
    for (const Case& c :
         {Case{{.body = R"({"result":"error","messe":"ジェイルが足りません"})"}, "ジェイルが足りません"},
          Case{{.body = R"({"result":"OK"})"}, "通信エラーが発生しました"},
          Case{{.body = R"({"result":"OK","nowStamina":5})"}, "通信エラーが発生しました"},
          Case{{.body = ""}, "通信エラーが発生しました"},
          Case{{.dropsConnection = true}, "通信エラーが発生しました"}}) {
        SCOPED_TRACE(c.fault.body);
        EarlierAccount& account = earlier();
        account.GEM = 500;
        account.STAMINA = 3;
        openOffer();
        // Set after the offer is open, so that the fault meets the refill's request.
        game.server().setScriptFault("recovery_proc.php", c.fault, "stamina");
        game.press("OK");
        game.server().clearFaults();
        EXPECT_EQ(account.GEM, 500);
        EXPECT_EQ(account.STAMINA, 3);
        EXPECT_TRUE(game.shows(c.shown));
        EXPECT_TRUE(game.shows("回復しますか？")) << "the offer stays open";
        EXPECT_FALSE(loading::running());
        // The offer is still open at this point; it is cleared so that the next round finds its
        // own window and not this one.
        layers().front_message.removeChildren();
        game.wait(3000);
    }
}

} // namespace
} // namespace torva::old
