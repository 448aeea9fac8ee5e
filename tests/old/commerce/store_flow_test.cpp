/*
 * Checks purchases paid through the phone's store, from the tap on a price to the crystals on the
 * server. The price opens the store's sheet, paying there yields a receipt, and the client uploads
 * it as 4081 for crystals or 4076 for a pack, upon which the server credits the account. A receipt
 * that was not settled is uploaded when the shop is next opened, so the tests restart the game and
 * compare held() with the number of payments made. The first test covers the plain rules that tie
 * goods to places in the list, and the last a build that grants goods without a receipt.
 */
#include "core/game_state.hpp"
#include "old/commerce/rules/store_rules.hpp"
#include "platform/store.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int gems = 10002;
constexpr int ticket = 2901;
constexpr const char* pay = "購入する";

TEST(EarlierStoreRules, CrystalsHoldTheFirstPlacesAndPacksFollowThePasses) {
    using commerce::StoreGoods;
    // Position 0 means that the goods have no place. Crystals stand at their own chageType, so 3
    // gives 3, while 7 is past the last of them and gives 0.
    EXPECT_EQ(commerce::listPositionOf({.whichFlag = true, .chageType = 3}), 3);
    EXPECT_EQ(commerce::listPositionOf({.whichFlag = true, .chageType = 7}), 0);
    // Packs stand at 9 + giftType: pack 1 is at 10, and position 12 leads back to pack 3.
    EXPECT_EQ(commerce::listPositionOf({.giftType = 1}), 10);
    EXPECT_EQ(commerce::listPositionOf({.giftType = 0}), 0) << "no pack 0";
    EXPECT_EQ(commerce::goodsAtPosition(6), (StoreGoods{.whichFlag = true, .chageType = 6}));
    EXPECT_EQ(commerce::goodsAtPosition(12), (StoreGoods{.giftType = 3}));
    // 0 is no place at all, and 7 to 9 lie between the crystals and the packs.
    for (int unsold : {0, 7, 8, 9})
        EXPECT_EQ(commerce::goodsAtPosition(unsold), std::nullopt) << unsold;
    // Only 0 changes, to 1. A value already set stays as it is, so repeated purchases do not move
    // it.
    EXPECT_EQ(commerce::firstPayAfterPurchase(0), 1);
    EXPECT_EQ(commerce::firstPayAfterPurchase(1), 1);
    EXPECT_EQ(commerce::firstPayAfterPurchase(2), 2);
}

// Takes the whole log through game.requests() and keeps the requests that carry a receipt. The
// others are lost to the caller, and the next call sees only what was sent since this one.
std::vector<std::string> uploads(Game& game) {
    std::vector<std::string> requests = game.requests();
    std::erase_if(requests, [](const std::string& request) { return request.find("&receipt@") == std::string::npos; });
    return requests;
}

/// The earlier shop's store, on each phone store.
class EarlierStore : public EarlierGame, public testing::WithParamInterface<Platform> {
protected:
    // The parameter is already set when googletest builds the fixture, so the base can be given
    // the platform here.
    EarlierStore() : EarlierGame({.account = Account::Veteran, .earlier = true, .platform = GetParam()}) {}

    void openShop(int tab) {
        game.open("old.mode_shop", Record::map({{"tabsend", tab}}));
        game.wait(300);
    }

    // The packs are reached from the crystals' tab by a press, and their list needs its own wait.
    void openPacks() {
        openShop(3);
        game.press("パック");
        game.wait(300);
    }
};

// The name generator ends each test's name in the store's name instead of an index.
INSTANTIATE_TEST_SUITE_P(Stores, EarlierStore, testing::Values(Platform::Android, Platform::IOS),
                         [](const auto& each) { return each.param == Platform::IOS ? "AppStore" : "GooglePlay"; });

TEST_P(EarlierStore, ACrystalProductAndAPackArriveOnce) {
    const std::int64_t before = held(gems);
    const std::int64_t tickets = held(ticket);
    // Starts from "nothing bought yet", so that the change to 1 below comes from this purchase.
    USER_DATA().set("firstpay", 0);
    openShop(3);
    game.press("￥980");
    // The sheet shows the product's id. Its ending 3 must match the chageType@3 of the upload, as
    // pack1 matches id@1 further down.
    ASSERT_TRUE(game.shows(".3\n"));
    (void)game.requests();
    game.press(pay);
    game.wait(300);
    const std::vector<std::string> sent = uploads(game);
    EXPECT_THAT(sent, testing::ElementsAre(StartsWith("reqcode@4081&chageType@3&receipt@")));
    // The check for an empty list keeps front() from being called on one when the expectation
    // above has failed.
    if (GetParam() == Platform::IOS && !sent.empty()) {
        EXPECT_THAT(sent.front(), testing::EndsWith("&signature@0")) << "the App Store gives no signature";
    }
    EXPECT_EQ(held(gems), before + 530);
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 1);

    openPacks();
    game.press("￥480");
    ASSERT_TRUE(game.shows(".pack1\n"));
    game.press(pay);
    game.wait(300);
    // The crystals' upload was taken from the log earlier, so exactly one receipt, the pack's, may
    // be left.
    EXPECT_THAT(uploads(game), testing::ElementsAre(StartsWith("reqcode@4076&id@1&receipt@")));
    EXPECT_TRUE(game.shows("購入完了しました"));
    EXPECT_EQ(held(ticket), tickets + 5);
    EXPECT_EQ(USER_DATA()["items"][ticket]["num"].integer64(), tickets + 5);
    EXPECT_TRUE(game.shows("あと2個購入可能")) << "the list is loaded again";

    // A receipt not marked as finished would go up again after this restart. The total must stay
    // at 530 for the crystals plus 300 from the pack.
    restartOnTheEarlierAccount();
    openShop(3);
    EXPECT_THAT(uploads(game), IsEmpty()) << "the store holds nothing more";
    EXPECT_EQ(held(gems), before + 530 + 300);
}

TEST_P(EarlierStore, APurchaseStoppedAtEachStepArrivesOnceAfterARestart) {
    struct Step {
        std::string_view name;
        std::optional<server::Fault> fault; ///< On the upload.
        bool pays = true;
    };
    const std::int64_t before = held(gems);
    int bought = 0;
    // Each step breaks off one stage later than the one before: before paying, before the upload
    // arrives, at the server's refusal, after the credit but before its answer, and not at all.
    for (const Step& step :
         {Step{"asked", {}, false}, Step{"paid, not uploaded", server::Fault{.dropsConnection = true}},
          Step{"uploaded, refused", server::Fault::refusal("ただいま確認できません")},
          Step{"credited, the answer lost", server::Fault::lostReply()}, Step{"credited", {}}}) {
        SCOPED_TRACE(step.name);
        openShop(3);
        game.press("￥120");
        if (step.fault) game.server().setFault(4081, *step.fault);
        if (step.pays) {
            game.tap(std::string_view{pay});
            // Counted as soon as it is paid, even when the upload fails, because the restart has
            // to deliver it. After the third step bought is 2 and the balance is up by 2 × 60 =
            // 120; at the end it is 4 and 240.
            bought += 1;
        }
        game.wait(300);
        restartOnTheEarlierAccount();
        // The fault stays until the old run is over, so that run cannot finish the upload. It must
        // be gone before the shop opens, when the receipt is sent again.
        game.server().clearFaults();
        openShop(3);
        game.wait(300);
        EXPECT_EQ(held(gems), before + 60 * bought);
        // A second start finds nothing left to upload.
        (void)game.requests();
        restartOnTheEarlierAccount();
        openShop(3);
        EXPECT_THAT(uploads(game), IsEmpty());
        EXPECT_EQ(held(gems), before + 60 * bought);
    }
}

TEST_P(EarlierStore, ALateTransactionGoesUpAsTheGoodsOfItsOwnProduct) {
    const std::int64_t before = held(gems);
    openShop(3);
    game.press("￥120");
    game.tap(std::string_view{"後で支払う"});
    game.wait(200);
    game.press("パック");
    game.wait(300);
    game.press("￥480"); // The pack's line is the last one tapped when the crystals' payment arrives.
    game.press("キャンセル");
    // Leaves time for the postponed payment to come through while the packs are on screen.
    game.wait(6000);
    // The goods follow from the transaction's product: chageType@1 for the ￥120 crystals, not the
    // pack's 4076. The cancelled pack sends nothing.
    EXPECT_THAT(uploads(game), testing::ElementsAre(StartsWith("reqcode@4081&chageType@1&receipt@")));
    EXPECT_EQ(held(gems), before + 60);
}

class EarlierGooglePlay : public EarlierGame {
protected:
    EarlierGooglePlay() : EarlierGame({.account = Account::Veteran, .earlier = true, .platform = Platform::Android}) {}
};

TEST_F(EarlierGooglePlay, AnOwnedProductRefusedOnceGoesUpBeforeItIsBoughtAgain) {
    const std::int64_t before = held(gems);
    USER_DATA().set("firstpay", 0);
    game.open("old.mode_shop", Record::map({{"tabsend", 3}}));
    game.wait(300);
    game.refuse(4081, "ただいま確認できません");
    game.press("￥120");
    game.press(pay);
    game.wait(300);
    EXPECT_TRUE(game.shows("ただいま確認できません"));
    EXPECT_EQ(held(gems), before);
    // A refused upload does not count as a first payment, although the store has taken the money.
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 0);

    (void)game.requests();
    game.press("ただいま確認できません");
    // The product is still owned from the refused attempt, so this tap first uploads the old
    // receipt, worth 60, and then opens the sheet for a new purchase, which brings the total to
    // 120.
    game.press("￥120");
    EXPECT_THAT(uploads(game), testing::ElementsAre(StartsWith("reqcode@4081&chageType@1&receipt@")));
    EXPECT_EQ(held(gems), before + 60);
    ASSERT_TRUE(game.shows(pay)) << "bought anew once the first was taken";
    game.press(pay);
    game.wait(300);
    EXPECT_EQ(held(gems), before + 120);
}

/// A sandbox build.
class EarlierTestBuild : public EarlierGame {};

TEST_F(EarlierTestBuild, GrantsGoRoundTheStore) {
    const std::int64_t before = held(gems);
    game.open("old.mode_shop", Record::map({{"tabsend", 3}}));
    game.wait(300);
    (void)game.requests();
    game.press("￥120");
    EXPECT_TRUE(game.shows("デバッグ購入ができました"));
    game.press("パック");
    game.wait(300);
    game.press("￥480");
    EXPECT_TRUE(game.shows("購入完了しました"));
    const std::vector<std::string> requests = game.requests();
    // These match the whole request, so a grant with a receipt or any other field added would
    // fail.
    EXPECT_THAT(requests, Contains("reqcode@4089&id@1"));
    EXPECT_THAT(requests, Contains("reqcode@4076&id@1"));
    EXPECT_THAT(requests, Not(Contains(HasSubstr("receipt@"))));
    // The head bar's refresh is the player's figures, which file the counts of what was bought.
    EXPECT_EQ(std::ranges::count_if(requests, [](const std::string& sent) { return sent.starts_with("reqcode@111&"); }),
              2);
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), before + 60 + 300);
    // The store's sheet never stands between the price and the goods here.
    EXPECT_FALSE(game.shows(pay));
    EXPECT_EQ(held(gems), before + 60 + 300);
}

} // namespace
} // namespace torva::old
