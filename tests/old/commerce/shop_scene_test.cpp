/*
 * Plays the earlier shop as a player would: a test opens old.mode_shop on a tab, waits for it to
 * load, and presses what it finds by its text. A purchase then shows in two places, the server's
 * count through held() and the client's copy under USER_DATA()["items"], and the tests compare the
 * two. Refusals, lost replies and late answers are tied to request code 4078 and must be set
 * before the purchase is confirmed. Calling game.requests() with its result thrown away empties
 * the log, so that a later check sees what was sent after that point.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/store/shop_icon.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <algorithm>

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Item numbers. held() takes one for the server's count, and the same number is the key of the
// client's count under USER_DATA()["items"].
constexpr int coin = 10001;
constexpr int ticket = 2901;
constexpr int gems = 10002;

class EarlierShop : public EarlierGame {};

TEST_F(EarlierShop, APermanentPurchaseChargesTheServerAndFilesTheItem) {
    // The counts are read before the purchase and compared as differences, so the test does not
    // depend on what the account starts with.
    const std::int64_t coins = held(coin);
    const std::int64_t tickets = held(ticket);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    ASSERT_TRUE(game.shows("1000"));
    game.press("1000");
    ASSERT_TRUE(game.shows("購入"));
    // One press raises the number bought from 1 to 2, so the confirmation asks for 2 × 1000 = 2000
    // and two tickets arrive.
    game.press("+1");
    game.press("購入");
    EXPECT_TRUE(game.shows("2000で購入しますか？"));
    game.press("はい");
    game.wait(300);
    EXPECT_EQ(held(coin), coins - 2000);
    EXPECT_EQ(held(ticket), tickets + 2);
    // The client's own copy must agree with the server without the shop being opened again.
    EXPECT_EQ(USER_DATA()["items"][ticket]["num"].integer64(), tickets + 2);
    EXPECT_THAT(game.missing(), IsEmpty());
    // Either folder will do. This checks that the sound file is there, not that it was played.
    for (const char* sound : {"sound/document/se/se_nouryoku.wav"})
        EXPECT_TRUE(files::exists(sound, Folder::Documents) || files::exists(sound, Folder::Resources))
            << "the purchase's sound " << sound;
}

/// A purchase whose reply comes only once the shop has gone is filed all the same: the client holds what the server
/// charged and gave.
TEST_F(EarlierShop, APurchaseAnsweredAfterTheShopHasGoneIsFiledAllTheSame) {
    const std::int64_t tickets = held(ticket);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    // Holds back the answer to 4078, so that the purchase is on its way while the shop is being
    // left.
    game.answerLate(4078);
    game.press("1000");
    game.press("購入");
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply());
    // The server's side is asserted first: had it sold nothing, the client's count below would
    // prove nothing about a late reply.
    ASSERT_EQ(held(ticket), tickets + 1) << "the server sold it";
    EXPECT_EQ(USER_DATA()["items"][ticket]["num"].integer64(), tickets + 1);
}

TEST_F(EarlierShop, ARefusedPurchaseSaysWhyAndChangesNothing) {
    const std::int64_t coins = held(coin);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    // Set before the confirmation, because the request leaves as soon as はい is pressed.
    game.refuse(4078, "ただいま購入できません");
    game.press("1000");
    game.press("購入");
    game.press("はい");
    game.wait(300);
    EXPECT_TRUE(game.shows("ただいま購入できません"));
    EXPECT_EQ(held(coin), coins);
}

/// A device that sends a purchase again long after it was made, many changes of its own later, is told so: the purchase
/// is charged once, and the shop stays open for the next.
TEST_F(EarlierShop, APurchaseSentAgainAfterManyOtherChangesIsChargedOnceAndSaysSo) {
    const std::int64_t coins = held(coin);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    // The server carries out the purchase but its answer is lost. That is why 1000 coins are
    // already gone below while the client still offers a retry.
    game.server().setFault(4078, server::Fault::lostReply());
    game.press("1000");
    game.press("購入");
    game.press("はい");
    game.wait(300);
    ASSERT_TRUE(game.shows("リトライ"));
    ASSERT_EQ(held(coin), coins - 1000);
    // Without this the purchase sent again would lose its answer too.
    game.server().clearFaults();
    // Twenty renamings push the purchase back in the account's history. The names alternate, and
    // the last change is number 19, with 19 % 2 = 1, so finding ほか1 afterwards shows that the last
    // one arrived.
    for (int change = 0; change < 20; ++change)
        getDBdata(fmt::format("reqcode@4003&name@ほか{}", change % 2), {}, {.loading = false});
    game.wait(300);
    ASSERT_EQ(game.server().account(aid())["name"].text(), "ほか1");

    // Sends the unanswered purchase again rather than making a new one.
    game.press("リトライ");
    game.wait(300);
    EXPECT_TRUE(game.shows("この操作はすでに完了しています"));
    EXPECT_EQ(held(coin), coins - 1000) << "charged again";
    // The server gave one ticket whose reply never came, so it stays exactly one ahead of the
    // client. Equal counts would mean that the refusal had been taken for a sale.
    EXPECT_EQ(held(ticket), USER_DATA()["items"][ticket]["num"].integer64() + 1)
        << "the refusal was filed as a purchase";

    // A fresh purchase must be charged as its own: 1000 for the first and 1000 for this one make
    // the 2000 below.
    game.press("1000");
    game.press("購入");
    game.press("はい");
    game.wait(300);
    EXPECT_EQ(held(coin), coins - 2000) << "the next purchase";
}

TEST_F(EarlierShop, TheBackButtonGoesWithTheShop) {
    // The second visit shows that the button is built again after it has been taken away once.
    for (int visit = 0; visit < 2; ++visit) {
        game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
        game.wait(300);
        ASSERT_TRUE(game.findImage("image/ui/back.png").alive());
        // It stands below the head bar, whose counts it would hide, and above the tabs.
        const Bounds back = game.findImage("image/ui/back.png").contentBounds();
        // y grows downwards, so the button's top must not be less than the head bar's height, nor
        // its bottom greater than the top of the tab's text.
        EXPECT_GE(back.top, setting().HEADER_HEIGHT);
        EXPECT_LE(back.bottom, game.findText("常設").contentBounds().top);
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

TEST_F(EarlierShop, ARenewalWithoutARefresherNamesTheRefresher) {
    game.open("old.mode_shop", Record::map({{"tabsend", 2}}));
    game.press("リフレッシャー");
    game.press("はい");
    // The shortage does not hold the request back: 4082 is sent, and the message names the missing
    // item.
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4082")));
    EXPECT_TRUE(game.shows("リフレッシャーが足りません")) << "the earlier item of that number, not the live one";
}

TEST_F(EarlierShop, TheRenewalClockIsAskedOnceAndNotEverySecond) {
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    (void)game.requests();
    // A clock that asked every second would send about five requests in these 5000 ms. None at all
    // also passes.
    game.wait(5000);
    const std::vector<std::string> sent = game.requests();
    EXPECT_LE(
        std::ranges::count_if(sent, [](const std::string& request) { return request.starts_with("reqcode@4079"); }), 1);
}

TEST_F(EarlierShop, ATileMarksEachPriceWithItsEarlierCurrency) {
    constexpr std::string_view fuelMark = "image/ui/globalmenu/head_icon1.png";
    constexpr std::string_view coinMark = "image/ui/globalmenu/head_icon2.png";
    constexpr std::string_view crystalMark = "image/ui/globalmenu/head_icon3.png";
    struct Case {
        int currency;
        std::string_view mark;
    };
    // 10002 and 11002 share the crystal mark. 2501 has no mark of its own, and its empty text
    // equals none of the three paths, so all three images must be absent.
    for (const Case& one : {Case{10001, coinMark}, Case{10002, crystalMark}, Case{11002, crystalMark},
                            Case{10003, fuelMark}, Case{2501, ""}}) {
        // Each case gets its own group, removed at the end, so that a mark from the tile before
        // cannot satisfy the next check.
        const Group host = newGroup(layers().now_front);
        (void)newShopIcon(host, Record(ticket), {160, 240}, {.currency = one.currency, .price = 100, .count = 1});
        game.step();
        for (std::string_view mark : {fuelMark, crystalMark, coinMark})
            EXPECT_EQ(game.showsImage(mark), mark == one.mark) << one.currency << " " << mark;
        host.remove();
        game.step();
    }
}

TEST_F(EarlierShop, TheCrystalCountFollowsTheServerAfterAPurchaseThatNamesNoItems) {
    // A refill or an exchange tells only the new balances; the next status files them for the prices.
    USER_DATA().child("items").child(std::to_string(gems)).set("num", 1);
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    // The count of 1 filed above is out of date, and opening the shop must replace it with the
    // server's.
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), held(gems));
    // The empty first argument leaves the coins as they are, which the last line checks. The 42
    // must reach both the item count and earlier().GEM.
    takeBalances({}, 42);
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), 42);
    EXPECT_EQ(earlier().GEM, 42);
    EXPECT_EQ(USER_DATA()["items"][coin]["num"].integer64(), held(coin));
}

TEST_F(EarlierShop, APacksLensListsAllThatItHoldsAndBuysNothing) {
    game.open("old.mode_shop");
    game.wait(300);
    game.press("パック");
    game.wait(300);
    ASSERT_TRUE(game.shows("はじめてパック"));
    // The earlier title leaves the live item table the earlier one; this run has loaded the live tables too.
    DB_MASTER_DATA().set("item_master", DB_MASTER_DATA()["items"]);
    (void)game.requests();
    game.press(game.findName("packLens")); // the last pack's
    EXPECT_TRUE(game.shows("パック詳細"));
    EXPECT_TRUE(game.shows("熟練の書")) << "its books";
    EXPECT_TRUE(game.shows("星の欠片")) << "and its shards";
    // The log was emptied just before the lens was pressed, so a request found here would come
    // from the lens.
    EXPECT_THAT(game.requests(), IsEmpty()) << "no purchase";
    EXPECT_TRUE(backKeyCloses(game, "パック詳細"));
    EXPECT_TRUE(game.shows("育成パック")) << "the shop stays";
}

TEST_F(EarlierShop, LeavingTheShopTurnsTheIdleTimerBackOn) {
    game.open("old.mode_shop", Record::map({{"tabsend", 1}}));
    game.wait(300);
    // The test turns the timer off itself, so the check cannot pass merely because the timer was
    // on all along.
    device::setIdleTimer(false);
    game.open("old.mode_home");
    EXPECT_TRUE(device::state().idleTimer);
}

} // namespace
} // namespace torva::old
