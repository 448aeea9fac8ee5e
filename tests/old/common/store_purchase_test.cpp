/*
 * Checks buying gems, from the rules on receipts to the store's menu with its questions and
 * restarts. The rule tests work on plain records: a product is matched to the price list, and the
 * match gives the quantity and the record to upload. The menu tests run twice, once for each way
 * of keeping a pending payment, and drive the whole purchase against the simulated server. Their
 * common demand is that a payment is credited exactly once, wherever the run was cut off. The
 * fixture's `prepare` has to run again after each restart, so that the store opens under the same
 * settings.
 */
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/rules/store_purchase.hpp"
#include "old/common/store/store_purchase.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The entries are chosen to collide: "pack1" is contained in "pack10", and two entries share the
// identifier "gem".
Record priceList() {
    return Record::parse(R"({
        "1": {"id": 1, "pid": "pack1", "addQty": 10},
        "2": {"id": 2, "pid": "pack10", "addQty": 100},
        "3": {"id": 3, "pid": "gem", "addQty": 5},
        "4": {"id": 4, "pid": "gem", "addQty": 7}})");
}

TEST(StorePurchaseRules, AProductIsTheEqualIdentifierElseTheLongestThatOccurs) {
    struct Case {
        std::string_view product;
        int id;
        double quantity;
    };
    // "torva.pack10.sale" contains both "pack1" and "pack10", and the longer one wins, giving id
    // 2. "torva.pack1x" contains just the shorter. For "gem" the first of the equal entries is
    // taken, and a product without a match gives id 0 and quantity 0.
    for (const Case& c : {Case{"pack1", 1, 10}, Case{"pack10", 2, 100}, Case{"torva.pack10.sale", 2, 100},
                          Case{"torva.pack1x", 1, 10}, Case{"gem", 3, 5}, Case{"other", 0, 0}, Case{"", 0, 0}}) {
        const ProductMatch match = matchProduct(priceList(), c.product);
        EXPECT_EQ(match.id, c.id) << c.product;
        EXPECT_EQ(match.quantity, c.quantity) << c.product;
    }
}

TEST(StorePurchaseRules, AReceiptCreditsOneEntryAndOnlyWhenPurchased) {
    // The quantity is 5 and not 12: the two "gem" entries are not added up.
    EXPECT_EQ(receiptQuantity(priceList(), Record::parse(R"({"productId":"gem","purchaseState":0})")), 5);
    EXPECT_EQ(receiptQuantity(priceList(), Record::parse(R"({"productId":"gem","purchaseState":1})")), 0);
    // A receipt without a state credits nothing; the missing field must not be read as 0, which
    // means purchased.
    EXPECT_EQ(receiptQuantity(priceList(), Record::parse(R"({"productId":"gem"})")), 0);
    EXPECT_EQ(receiptQuantity(priceList(), Record::parse(R"({"productId":"none","purchaseState":0})")), 0);
}

TEST(StorePurchaseRules, ABalanceStopsAtTheTopAndNeverFallsBelowZero) {
    EXPECT_EQ(creditedBalance(mostDiamonds - 10, 100), mostDiamonds);
    EXPECT_EQ(creditedBalance(5, 10), 15);
    EXPECT_EQ(creditedBalance(5, -5), 0);
    // Down to exactly zero is allowed, but one further gives no balance at all, so a caller must
    // handle the empty result.
    EXPECT_EQ(creditedBalance(5, -6), std::nullopt);
}

TEST(StorePurchaseRules, TheRecordOfAGoogleReceiptTakesItsOrderAndARefusalItsNonce) {
    const Record transaction = Record::map({{"identifier", "t1"},
                                            {"productIdentifier", "pack1"},
                                            {"receipt", R"({"orderId":"o_1","nonce":"n1","purchaseState":0})"},
                                            {"signature", "s&g"}});
    const PurchaseContext context{.deviceCase = "Google", .aid = 7, .time = 100};
    // The match found decides the form of the record. With one, the order number becomes `pid` and
    // the product goes into `opid`; the empty match further down gives the nonce, no `opid` and a
    // case of -1.
    const Record accepted = purchaseRecord(transaction, {1, 10, "pack1"}, context);
    EXPECT_EQ(accepted["pid"], "o_1");
    EXPECT_EQ(accepted["opid"], "pack1");
    EXPECT_EQ(accepted["case"], 1);
    // The underscore of "o_1" arrives as %2A, the encoded asterisk, so it is replaced before the
    // encoding.
    EXPECT_THAT(accepted["data"].text(), HasSubstr("o%2A1"));
    // Requests separate their fields with "&", so a raw one in the signature would cut the field
    // short.
    EXPECT_THAT(accepted["sig"].text(), Not(HasSubstr("&")));
    const Record refused = purchaseRecord(transaction, {}, context);
    EXPECT_EQ(refused["pid"], "n1");
    EXPECT_FALSE(refused["opid"].present());
    EXPECT_EQ(refused["case"], -1);
    EXPECT_EQ(refused["inappid"], 0);
}

constexpr int gems = 10002;
constexpr Point firstBuyButton{215, 172}; // The first of three rows, on the portrait screen.

/// The earlier store, with the pending file kept (true) or with the store alone keeping what is unpaid (false).
class StorePurchase : public EarlierGame, public testing::WithParamInterface<bool> {
protected:
    StorePurchase() { prepare(); }

    void prepare() {
        setting().iapDataCheckFlag = GetParam();
        // With "OK" stored the menu opens without its confirmation. Tests of the confirmation
        // empty this value first.
        dataSaveSys("paymentCheck1", "OK");
    }

    void openMenu() {
        inappMenu();
        game.settle();
    }

    /// Closes the replay's message and the credit alerts as they come.
    void closeWhatAsks() {
        // The messages come one after another, each after the one before is closed, so several
        // rounds are made. A round with nothing to close does no harm.
        for (int i = 0; i < 6; ++i) {
            if (game.shows("未完了の決済処理を行います")) game.press("未完了の決済処理を行います");
            if (game.shows("ジェイルを10個受け取りました")) game.press("OK");
            game.settle();
        }
    }

    void buyFirstRow() {
        game.tap(firstBuyButton);
        game.settle();
        ASSERT_TRUE(game.shows("購入する"));
    }

    void restart() {
        // The account is set up again before the settings, and the requests made so far are read
        // off at the end.
        restartOnTheEarlierAccount();
        prepare();
        (void)game.requests();
    }

    // The gems held on the server at the start of a purchase; tests set it themselves before they
    // open the menu.
    std::int64_t before = 0;
};

INSTANTIATE_TEST_SUITE_P(Pending, StorePurchase, testing::Bool(),
                         [](const auto& each) { return each.param ? "KeptInAFile" : "KeptByTheStore"; });

TEST_P(StorePurchase, APurchaseCreditsTheQuantityOfThePriceList) {
    before = held(gems);
    openMenu();
    EXPECT_TRUE(game.shows("10個"));
    EXPECT_TRUE(game.shows("50×2個"));
    buyFirstRow();
    game.press("購入する");
    closeWhatAsks();
    // The balance is kept in three places, on the server, in the earlier account and in the user's
    // items, and the credit must reach each of them.
    EXPECT_EQ(held(gems), before + 10);
    EXPECT_EQ(earlier().PLAYERS["diamond"].integer64(), before + 10);
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), before + 10) << "the record that prices are tested on";
    EXPECT_THAT(game.requests(), Contains(HasSubstr("table@logs")));
}

TEST_P(StorePurchase, ThePriceListIsAskedOfTheEarlierScriptForTheEarlierAccount) {
    const int account = aid();
    // Taken after `account` was read, so a request built from this number would differ from the
    // expected one by 1000.
    UID() = account + 1000; // a live account's number, as a screen reached from the live side may leave it
    openMenu();
    EXPECT_THAT(game.requests(), Contains("gemshop.php t@check&mid@" + std::to_string(account)));
    EXPECT_TRUE(game.shows("10個"));
}

TEST_P(StorePurchase, APurchaseStoppedAtAnyStepIsCreditedOnceAfterARestart) {
    struct Step {
        std::string_view name;
        std::optional<server::Fault> fault; ///< On the first table request after the payment.
        bool pays = true;
        int credited = 10;       ///< Over the whole run, restart and all.
        bool creditLost = false; ///< The credit is written and its answer lost.
    };
    // The steps move the break along the purchase: before paying, before the upload arrives, after
    // it arrives, on a strange answer, after the credit is written, and with no fault. Whatever
    // was paid must end as 10 gems, and the unpaid one as none.
    for (const Step& step :
         {Step{"asked", {}, false, 0}, Step{"paid, not uploaded", server::Fault{.dropsConnection = true, .times = 1}},
          Step{"uploaded, not credited", server::Fault::lostReply(1)},
          Step{"upload answered oddly", server::Fault{.body = "MISS", .times = 1}},
          Step{"credited, answer lost", {}, true, 10, true}, Step{"credited", {}}}) {
        SCOPED_TRACE(step.name);
        // Read anew for each step, since the credits of the earlier steps stay on the account.
        before = held(gems);
        openMenu();
        buyFirstRow();
        if (step.fault) game.server().setFault(0, *step.fault);
        if (step.creditLost) {
            // The request that saves the players table is the one that writes the credit. The
            // fault is set when it is seen, so the earlier requests are still answered.
            observeRequests([this](const std::string& request) {
                if (request.find("findCase@save") != std::string::npos &&
                    request.find("table@players") != std::string::npos)
                    game.server().setFault(0, server::Fault::lostReply()); // Resent too, it is never answered.
            });
        }
        if (step.pays) game.tap(std::string_view{"購入する"});
        // Just a few steps are run instead of settling, so that the restart falls into the middle
        // of the purchase. The lost credit needs more of them to get as far as its write.
        game.step(step.creditLost ? 12 : 3);
        if (step.creditLost) {
            EXPECT_EQ(held(gems), before + 10) << "the credit stands on the server";
        }

        // The faults stay in force until the restart is done, so that the broken request cannot
        // complete beforehand.
        restart();
        game.server().clearFaults();
        openMenu();
        closeWhatAsks();
        // Where the credit was already written, the replay must recognise it: the balance stays at
        // 10 more and does not become 20 more.
        EXPECT_EQ(held(gems), before + step.credited);

        // A second start finds nothing left to take up.
        restart();
        openMenu();
        closeWhatAsks();
        EXPECT_EQ(held(gems), before + step.credited);
        EXPECT_FALSE(game.shows("未完了の決済処理を行います"));
        // Leaves the menu's scene, so that the next step opens it afresh.
        gm().setView("old.probe");
        game.settle();
    }
}

TEST_P(StorePurchase, TheConfirmationIsAskedUntilThePlayerSaysNotAgain) {
    dataSaveSys("paymentCheck1", "");
    openMenu();
    ASSERT_TRUE(game.shows("購入画面へ進みますか"));
    game.press("はい");
    game.wait(200);
    ASSERT_TRUE(game.shows("次回もこの確認を表示しますか？"));
    // Answers whether to ask again next time. Declining here stores "OK", which skips the
    // confirmation from then on.
    game.press("いいえ");
    EXPECT_EQ(dataLoadSys("paymentCheck1"), "OK");
}

TEST_P(StorePurchase, DecliningTheConfirmationClosesTheMenu) {
    dataSaveSys("paymentCheck1", "");
    openMenu();
    game.press("いいえ");
    EXPECT_FALSE(game.showsImage("image/ui/button_buy.png"));
}

/// The store's question and the confirmation belong to the screen that asked: the back key answers them as their
/// declining button does, and a screen that goes takes them along, as a decline.
TEST_P(StorePurchase, ThePurchasesQuestionsAnswerTheBackKeyAndGoWithTheirScreen) {
    before = held(gems);
    openMenu();
    buyFirstRow();
    // The loading indicator has to stop as well, or the cancelled purchase would leave the menu
    // waiting.
    EXPECT_TRUE(backKeyCloses(game, "購入する")) << "cancelled";
    EXPECT_FALSE(loading::running());
    buyFirstRow();
    game.open("old.probe");
    EXPECT_FALSE(game.shows("購入する")) << "gone with the menu's screen";
    EXPECT_FALSE(loading::running());
    // Gives a purchase that went on despite the decline the chance to show itself before the
    // balance is compared.
    closeWhatAsks();
    EXPECT_EQ(held(gems), before);

    dataSaveSys("paymentCheck1", "");
    openMenu();
    ASSERT_TRUE(game.shows("購入画面へ進みますか"));
    game.key("back");
    game.settle();
    EXPECT_FALSE(game.shows("購入画面へ進みますか"));
    EXPECT_FALSE(game.showsImage("image/ui/button_buy.png")) << "declined";
    EXPECT_FALSE(loading::running());
    // The confirmation comes up again, so declining by the back key did not store the consent.
    openMenu();
    ASSERT_TRUE(game.shows("購入画面へ進みますか"));
    game.open("old.probe");
    EXPECT_FALSE(game.shows("購入画面へ進みますか"));
    EXPECT_FALSE(loading::running());
}

} // namespace
} // namespace torva::old
