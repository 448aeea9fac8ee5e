/*
 * Buys crystals, packs and passes through a simulated store, mostly once for Android and once for
 * iOS. A purchase passes from the store's payment window to an upload of its receipt, and the
 * goods arrive when the server grants it. The tests break that path at various points, by a
 * restart, a refusal, a garbled reply or a late payment, and then compare the server's balance
 * with the client's. The goods must arrive exactly once, and the proof of payment must stay out of
 * the log.
 */
#include "core/loading_indicator.hpp"
#include "localserver/handler.hpp"
#include "platform/log.hpp"
#include "scenes/shop/billing/checkout.hpp"
#include "scenes/shop/billing/product_data.hpp"
#include "scenes/shop/billing/sikin_window.hpp"
#include "tests/support/game.hpp"

namespace torva::shop {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int paidCrystal = 10002;
constexpr const char* pay = "購入する";

void openStore(Game& game, std::string_view tab = "charge") {
    game.open("mode_shop", Record::map({{"shopType", "pay"}, {"chargeType", tab}}));
}

// Stops at the store's own payment window; paying or cancelling is left to the test.
void askForCrystals(Game& game) {
    game.press("￥120");
    game.press("購入");
}

// The balance in the server's books, which shows a double or lost grant even where the client's
// own count looks right.
std::int64_t crystalsOnServer(Game& game) {
    return game.server().account(game.uid())["stacks"][paidCrystal].integer64();
}

// Goes by the receipt field, as the request number differs between crystals, packs and passes.
bool isUpload(const std::string& request) {
    return request.find("&receipt@") != std::string::npos;
}

/// The receipt and, where there is one, the signature of an upload.
std::vector<std::string> proofsIn(const std::string& upload) {
    // The 9 and the 11 below are the lengths of the two field names. The text must be an upload
    // with both fields, the signature last, or the cuts land in the wrong place.
    const std::size_t receipt = upload.find("&receipt@") + 9;
    const std::size_t signature = upload.find("&signature@");
    std::vector<std::string> proofs{upload.substr(receipt, signature - receipt)};
    // A signature of 0 means that there is none. Searching the log for it would also match any
    // zero printed there.
    if (const std::string text = upload.substr(signature + 11); text != "0") proofs.push_back(text);
    return proofs;
}

std::vector<std::string> uploadsOf(Game& game) {
    std::vector<std::string> requests = game.requests();
    std::erase_if(requests, [](const std::string& request) { return !isUpload(request); });
    return requests;
}

class OnEachStore : public testing::TestWithParam<Platform> {
protected:
    Game game{{.platform = GetParam()}};

    /// Runs `payment` with the debug output on, and checks that what it uploaded never reached the log.
    std::vector<std::string> payWithoutLoggingProof(const std::function<void()>& payment) {
        setDebugOutput(true);
        testing::internal::CaptureStderr();
        payment();
        const std::string log = testing::internal::GetCapturedStderr();
        setDebugOutput(false);
        // This empties the record of requests, so they are returned for the caller to check.
        const std::vector<std::string> requests = game.requests();
        const auto upload = std::ranges::find_if(requests, isUpload);
        EXPECT_NE(upload, requests.end());
        // The expectation above does not stop the function, and the end of the list must not be
        // read.
        if (upload == requests.end()) return requests;
        for (const std::string& proof : proofsIn(*upload)) {
            EXPECT_THAT(log, Not(HasSubstr(proof)));
        }
        return requests;
    }
};

INSTANTIATE_TEST_SUITE_P(Checkout, OnEachStore, testing::Values(Platform::Android, Platform::IOS),
                         [](const auto& each) { return each.param == Platform::IOS ? "IOS" : "Android"; });

TEST_P(OnEachStore, CrystalsAPackAndAPassArriveAndNoProofIsLogged) {
    const std::vector<std::string> requests = payWithoutLoggingProof([&] {
        openStore(game);
        askForCrystals(game);
        game.press(pay);
    });
    EXPECT_EQ(itemCount(paidCrystal), 120);
    EXPECT_TRUE(game.shows("チャージボーナスを獲得しました"));
    // The bonus is claimed after the purchase has been granted, so its request comes last. The
    // later purchases must not send it again.
    EXPECT_EQ(requests.back(), "reqcode@1216&");

    openStore(game, "pack");
    game.press("￥4900");
    EXPECT_TRUE(game.shows("com.example.torva.pack3"));
    game.press(pay);
    EXPECT_TRUE(USER_DATA()["charas"][111].present());
    game.press("￥4900");
    EXPECT_FALSE(game.shows(pay)) << "sold out";

    openStore(game, "monthly");
    game.press("￥980");
    game.press(pay);
    EXPECT_EQ(USER_DATA()["monthly"].integer(), 1);
    // The sum of the three purchases: a repeated grant of any of them would raise it.
    EXPECT_EQ(itemCount(paidCrystal), 120 + 3000 + 980);
    EXPECT_THAT(game.requests(), Not(Contains("reqcode@1216&")));

    // Another visit uploads nothing, so no purchase was left open in the store.
    openStore(game);
    EXPECT_THAT(uploadsOf(game), IsEmpty());
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_P(OnEachStore, GoodsArriveOnceWhereverTheClientIsStopped) {
    int bought = 0;
    // From the frame of the payment, over the upload and its reply, to the settled purchase.
    for (int frames = 0; frames <= 4; ++frames) {
        openStore(game);
        askForCrystals(game);
        game.tap(pay);
        // A tap followed by a counted number of frames decides how far the purchase gets before
        // the restart. The next visit to the shop has to finish whatever was left.
        game.step(frames);
        game.restart();
        game.open("mode_shop");
        // The count goes up here once per round and the line below relies on it. Five rounds must
        // end at 5 x 120 = 600 on both sides.
        EXPECT_EQ(crystalsOnServer(game), 120 * ++bought) << frames;
        EXPECT_EQ(itemCount(paidCrystal), 120 * bought);
        EXPECT_TRUE(game.showsImage("shop_select")) << "the top page stays";
    }
}

TEST_P(OnEachStore, AnUploadThatIsNotPlainlyGrantedIsRepeatedAtTheNextVisit) {
    openStore(game, "pack");
    game.server().setFault(1204, server::Fault::refusal("確認できません"));
    game.press("￥980");
    game.press(pay);
    EXPECT_TRUE(game.shows("確認できません"));
    for (const char* body : {"garbled", "{}"}) {
        // Neither body says that the goods were granted, so the purchase stays open and each visit
        // sends it again.
        game.server().setFault(1204, {.body = body});
        game.open("mode_shop");
    }
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 0);

    game.server().clearFaults();
    (void)game.requests();
    game.open("mode_shop");
    game.open("mode_shop");
    // Of two visits only the first uploads: once granted, the purchase is settled and the second
    // finds nothing to do.
    EXPECT_THAT(uploadsOf(game), testing::ElementsAre(StartsWith("reqcode@1204&id@2&receipt@")));
    EXPECT_EQ(crystalsOnServer(game), 980);
}

TEST_P(OnEachStore, ALatePaymentBuysItsOwnProductEvenAfterTheVisit) {
    openStore(game, "pack");
    game.press("￥600");
    game.press("後で支払う");
    game.press("￥980");
    // The cancelled product is the last one chosen. The payment for the first comes through later,
    // on another screen, and must bring 600, not 980.
    game.press("キャンセル");
    game.open("blank");
    game.wait(5000);
    EXPECT_EQ(itemCount(paidCrystal), 600);
    EXPECT_EQ(uploadsOf(game).at(0).ends_with("&signature@0"), GetParam() == Platform::IOS);
}

TEST(Checkout, AndroidUploadsAnUnconsumedPurchaseBeforeBuyingItAgain) {
    Game game;
    openStore(game);
    // The three refusals fall to the upload after paying, the one before the second try, and the
    // one when the store opens after the restart. The next request to buy uploads again, is
    // granted 120, and only then opens a new payment.
    game.server().setFault(1212, server::Fault::refusal("確認できません", 3));
    askForCrystals(game);
    game.press(pay);
    game.press("購入");
    EXPECT_FALSE(game.shows(pay));
    // Consumed at that second start, the payment would now be gone for good.
    game.restart();
    openStore(game);
    EXPECT_EQ(crystalsOnServer(game), 0);
    askForCrystals(game);
    EXPECT_EQ(crystalsOnServer(game), 120);
    game.press(pay);
    EXPECT_EQ(crystalsOnServer(game), 240);
}

TEST(Checkout, ATestBuildGoesRoundTheStore) {
    Game game{{.sandbox = true}};
    openStore(game);
    askForCrystals(game);
    openStore(game, "pack");
    game.press("￥980");
    openStore(game, "monthly");
    game.press("￥480");
    EXPECT_TRUE(game.shows("開始しました"));
    // A sandbox build asks for the goods by their number alone: no payment window opens and no
    // receipt is sent.
    EXPECT_THAT(game.requests(),
                testing::IsSupersetOf({"reqcode@1210&id@1", "reqcode@1204&id@2", "reqcode@1215&id@1"}));
    EXPECT_EQ(itemCount(paidCrystal), 120 + 980 + 480);
}

TEST(Checkout, AStoreThatCannotSellSaysSo) {
    Game game;
    openStore(game);
    // Switched off after the tab is open, so the refusal meets the purchase itself.
    store::setPurchasesAllowed(false);
    askForCrystals(game);
    EXPECT_TRUE(game.shows("Store purchases are not available"));
}

TEST_P(OnEachStore, TheOlderWindowBuysWithoutClaimingTheBonus) {
    sikinWindow();
    game.settle();
    askForCrystals(game);
    game.press("キャンセル");
    // A cancelled payment has to take the loading indicator away, or the second attempt would find
    // the window blocked.
    EXPECT_FALSE(loading::running());
    const std::vector<std::string> requests = payWithoutLoggingProof([&] {
        game.press("購入");
        game.press(pay);
    });
    EXPECT_EQ(itemCount(paidCrystal), 120);
    // The first payment is noted, but the claim for its bonus is not sent from this window.
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 1);
    EXPECT_THAT(requests, Not(Contains("reqcode@1216&")));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(ProductData, KeepsItsListAndItsProductsOverFailures) {
    Game game;
    ProductData products;
    products.setProductList("iPhone OS");
    // An unsupported platform reports itself and keeps the list chosen before, so the identifiers
    // below are still those of the first call. Position 49 is the last; 50 gives nothing.
    products.setProductList("Win");
    EXPECT_TRUE(game.shows("In-app purchases are not supported"));
    for (const auto& [position, suffix] : {std::pair{6, "6"}, {7, "monthly1"}, {9, "beginner1"}, {49, "pack40"}})
        EXPECT_EQ(products.identifierAt(position), std::string("com.example.torva.") + suffix);
    EXPECT_FALSE(products.identifierAt(50));

    products.setProductList("simulator");
    EXPECT_EQ(products.getList().size(), 3);
    products.setData(Record::map({{"products", ProductData::getDummyProductData()}}));
    // An error carries no products and must not wipe out the three already held.
    products.setData(Record::map({{"isError", true}}));
    EXPECT_EQ(products.validProducts().size(), 3);
}

} // namespace
} // namespace torva::shop
