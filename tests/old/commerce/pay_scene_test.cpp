/*
 * Checks the purchase-bonus screen on two levels. The PayRules tests feed handmade records to the
 * rule functions and compare the results. The EarlierPay tests play the scene against a local
 * server: they open the view, press what is drawn, then compare the screen, the client's USER_DATA
 * and the server's account, which have to agree after a claim. Faults and refusals are set by
 * request code before the press or page change that sends the request.
 */
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "localserver/local_server.hpp"
#include "old/commerce/pay_scene.hpp"
#include "old/commerce/rules/pay_rules.hpp"
#include "old/common/data/master_aliases.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "toolkit/item_info.hpp"

namespace torva::old::commerce {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Item numbers, given to held() and used as keys of USER_DATA()["items"]; a pass is paid from the
// two together.
constexpr int gems = 10002;
constexpr int secondCrystal = 11002;

Record row(double value, double openflag) {
    return Record::map({{"id", 1}, {"value", value}, {"openflag", openflag}});
}

// Flag 2 means claimed whatever the measure, so 150 of 500 still counts as claimed. With flag 0 or
// 1 the measure decides: 150 falls short of 500, while exactly 500 is enough.
TEST(PayRules, ARowIsClaimedByItsFlagAndClaimableOnceTheMeasureReachesIt) {
    struct Case {
        double value, openflag, measure;
        RowState state;
    };
    for (const Case& one : {Case{500, 0, 150, RowState::NotReached}, Case{500, 0, 500, RowState::Claimable},
                            Case{500, 1, 900, RowState::Claimable}, Case{500, 2, 150, RowState::Claimed},
                            Case{500, 2, 900, RowState::Claimed}})
        EXPECT_EQ(rowState(row(one.value, one.openflag), one.measure), one.state)
            << one.value << " " << one.openflag << " " << one.measure;
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and gives 66. A target of 0 gives 0 in
    // place of a division by zero.
    EXPECT_EQ(percentOf(150, 500), 30);
    EXPECT_EQ(percentOf(2, 3), 66);
    EXPECT_EQ(percentOf(5, 0), 0);
}

TEST(PayRules, TheEntryAndTheTabsFollowTheFirstPurchase) {
    for (const auto& [firstpay, page] :
         {std::pair{0, PayPage::FIRSTPAY}, std::pair{1, PayPage::FIRSTPAY}, std::pair{2, PayPage::DAILYPAY}})
        EXPECT_EQ(entryPage(Record::map({{"firstpay", firstpay}})), page) << firstpay;
    // Several pages share tab 3, so the two mappings are not inverses: TOTALPAY goes to tab 3, but
    // tab 3 leads back to DAILYPAY.
    EXPECT_EQ(tabOf(PayPage::WEEKLYPAY), 3);
    EXPECT_EQ(tabOf(PayPage::TOTALPAY), 3);
    EXPECT_EQ(pageOfTab(3), PayPage::DAILYPAY);
    EXPECT_EQ(chargePage(PayPage::TOTALPAY).type, CampaignType::Total);
    EXPECT_TRUE(chargePage(PayPage::TOTALPAY).unitProfile);
    EXPECT_FALSE(chargePage(PayPage::WEEKLYPAY).unitProfile);
}

TEST(PayRules, ABadgeLightsForAnyClaimableRowInIdOrder) {
    // The charge of 300 is read under the key as spelled here. It reaches the 100 of row 9, which
    // is already claimed, but not the 1000 of row 3, so nothing is claimable yet.
    const Record reply =
        Record::map({{"cahrge", 300},
                     {"operate", Record::list({Record::map({{"id", 9}, {"value", 100}, {"openflag", 2}}),
                                               Record::map({{"id", 3}, {"value", 1000}, {"openflag", 0}})})}});
    EXPECT_FALSE(anyClaimable(reply));
    EXPECT_EQ(rowsById(reply).front()["id"].integer(), 3);
    // Record lists count from 1, so this is the row with id 9. With its flag back from 2 to 0, the
    // charge of 300 reaches its 100 and the badge lights.
    reply["operate"][1].set("openflag", 0);
    EXPECT_TRUE(anyClaimable(reply));
    EXPECT_TRUE(rowsById(Record::map({{"error", "x"}})).empty());
}

class EarlierPay : public EarlierGame {
protected:
    // Valid while the pay screen is the current view; for another scene the cast gives null and
    // there is nothing to refer to.
    PayScene& scene() { return *dynamic_cast<PayScene*>(gm().nowView()); }
    Record purchases() { return game.server().account(aid())["features"]["old_purchases"]; }
    std::size_t presents() { return game.server().account(aid())["features"]["old_presents"]["list"].size(); }

    void openPay() {
        game.open("old.mode_pay");
        game.wait(300);
    }
};

TEST_F(EarlierPay, TheFirstPurchaseBonusIsClaimedOnceAndShownAsReceived) {
    const std::int64_t before = held(gems);
    openPay();
    ASSERT_EQ(scene().page(), PayPage::FIRSTPAY);
    EXPECT_TRUE(game.showsImage("image/ui/pay/badge.png"));
    game.press("獲得");
    EXPECT_TRUE(game.shows("初課金ボーナスを獲得しました"));
    // The claim takes firstpay from 1 to 2 on the client and on the server; 2 is also what makes
    // the next entry open DAILYPAY.
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 2);
    EXPECT_EQ(purchases()["firstpay"].integer(), 2);
    EXPECT_EQ(held(gems), before + 300);
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), before + 300);
    EXPECT_FALSE(game.findText("獲得").alive());
    EXPECT_TRUE(game.showsImage("image/ui/pay/received.png"));
    // A badge may remain further right, so this fails just for one found left of x 100. The &&
    // asks for a position after a badge is known to be shown.
    EXPECT_FALSE(game.showsImage("image/ui/pay/badge.png") && game.findImage("image/ui/pay/badge.png").x() < 100);

    // Entered again, the screen opens on the daily charge and the server takes no second claim.
    openPay();
    EXPECT_EQ(scene().page(), PayPage::DAILYPAY);
    // The entry now skips this page, so it is opened directly to see that the claim button stays
    // away.
    scene().openPage(PayPage::FIRSTPAY);
    game.settle();
    EXPECT_FALSE(game.findText("獲得").alive());
    EXPECT_EQ(held(gems), before + 300);
}

/// The home's purchase-bonus button leads here: the back button and the back key lead home, and no page of the bottom
/// menu stands lit as if it were this screen.
TEST_F(EarlierPay, TheBackButtonAndTheBackKeyLeadHomeAndTheMenuLightsNoPage) {
    openPay();
    game.settle();
    EXPECT_FALSE(game.showsImage("image/ui/old/footer_lit.png"));
    game.key("back");
    game.settle();
    // The back key has to leave for the home here, not bring up the prompt that asks whether to
    // quit the app.
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
    EXPECT_EQ(gm().nowViewName(), "old.mode_home");

    openPay();
    game.settle();
    game.press(game.findName("payBack"));
    EXPECT_EQ(gm().nowViewName(), "old.mode_home");
    EXPECT_FALSE(game.findName("payBack").alive()) << "gone with its screen";
}

TEST_F(EarlierPay, ARefusedClaimSaysWhyAndChangesNothing) {
    openPay();
    // Request 4800 is the first-purchase claim. The refusal's text reaches the player as it is,
    // firstpay stays 1 on both sides, and the button stays so that the claim can be tried again.
    game.refuse(4800, "ただいま受け取れません");
    game.press("獲得");
    EXPECT_TRUE(game.shows("ただいま受け取れません"));
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 1);
    EXPECT_EQ(purchases()["firstpay"].integer(), 1);
    EXPECT_TRUE(game.findText("獲得").alive());
}

TEST_F(EarlierPay, AClaimWhoseReplyIsLostIsGrantedOnceAndShownAsClaimed) {
    const std::int64_t before = held(gems);
    openPay();
    // The server carries out the claim but its reply is lost. A gain of 300, not 600, shows that
    // recovering from this does not grant the bonus twice.
    game.server().setFault(4800, server::Fault::lostReply(1));
    game.press("獲得");
    game.settle();
    EXPECT_EQ(held(gems), before + 300);
    EXPECT_EQ(purchases()["firstpay"].integer(), 2);
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 2);
    EXPECT_FALSE(game.findText("獲得").alive());
}

TEST_F(EarlierPay, AGarbledListLeavesThePageEmptyWithTheTabsAsWaysOn) {
    openPay();
    // The badges ask three times before the page does.
    game.server().setFault(4801, {.body = "<html>", .times = 4});
    scene().openPage(PayPage::LOGUIN);
    game.settle();
    EXPECT_FALSE(game.showsImage("image/ui/pay/day1.png"));
    EXPECT_TRUE(game.shows("ホーム"));
    // The four garbled replies, three for the badges and one for the page, are used up by now, so
    // opening the same page again gets a real list.
    scene().openPage(PayPage::LOGUIN);
    game.settle();
    EXPECT_TRUE(game.showsImage("image/ui/pay/day1.png"));
}

TEST_F(EarlierPay, AChargeRowIsClaimedIntoThePresentBoxOnceAPeriod) {
    openPay();
    scene().openPage(PayPage::DAILYPAY);
    game.settle();
    // A charge of 600 leaves the row of 1000 unreached, while another row already offers its claim
    // button.
    EXPECT_TRUE(game.shows("報酬獲得まで600/1000"));
    EXPECT_TRUE(game.shows(" まで"));
    const std::size_t waiting = presents();
    (void)game.requests();
    // The earlier requests were read and dropped just above, so the one found next comes from this
    // press.
    game.press(game.findText("受け取る"));
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4802&id@30")));
    EXPECT_TRUE(game.shows("プレゼントに送りました"));
    EXPECT_GT(presents(), waiting);
    const std::size_t afterOne = presents();

    // The claimed row is stamped; asked again for it, the server refuses and the box stays as it is.
    game.refuse(4802, "この報酬は受け取り済みです");
    game.press(game.findText("受け取る"));
    EXPECT_TRUE(game.shows("この報酬は受け取り済みです"));
    EXPECT_EQ(presents(), afterOne);
    EXPECT_TRUE(game.showsImage("image/ui/pay/received.png"));
}

TEST_F(EarlierPay, TheTotalPageShowsTheWholeChargeWithoutCountdowns) {
    openPay();
    scene().openPage(PayPage::TOTALPAY);
    game.settle();
    EXPECT_TRUE(game.shows("報酬獲得まで 2700/3000"));
    // The countdown has its space before まで, whereas the progress text above has it after, so that
    // text does not match here.
    EXPECT_FALSE(game.shows(" まで"));
    EXPECT_TRUE(game.showsImage("image/ui/pay/charge_tap3.png"));
    EXPECT_FALSE(game.showsImage("image/ui/pay/charge_tap1.png"));
}

TEST_F(EarlierPay, AUnitRewardsProfileShowsTheUnitsOwnPicture) {
    // As the earlier title leaves them.
    DB_MASTER_DATA().set("roles", Record::map({{"20", Record::map({{"no", 20}, {"name", "リン"}})}}));
    // Runs after the role is set and before the page opens, so that the screen can find unit 20 by
    // name.
    shareEarlierMasters();
    openPay();
    scene().openPage(PayPage::TOTALPAY);
    game.settle();
    constexpr std::string_view unitPicture = "image/document/icon/role_20.png";
    ASSERT_TRUE(game.showsImage(unitPicture));
    (void)game.missing();
    // The name must be absent before the press, or finding it afterwards would not prove that the
    // profile opened.
    ASSERT_FALSE(game.shows("リン"));
    game.pressImage(unitPicture);
    game.wait(300);
    ASSERT_TRUE(game.shows("リン")) << "the unit's profile";
    // The number 20 could also be taken for an item. That mistake would ask for icon/20.png
    // instead of icon/role_20.png and leave it among the missing pictures.
    EXPECT_THAT(game.missing(), Not(Contains("image/document/icon/20.png"))) << "an item's picture of that number";
    EXPECT_TRUE(game.showsImage(unitPicture));

    // The other pages show a unit reward's details, under the same picture.
    (void)itemInfo({}, Record(20));
    game.wait(300);
    EXPECT_THAT(game.missing(), Not(Contains("image/document/icon/20.png")));
}

TEST_F(EarlierPay, AListThatComesAfterItsPageHasGoneDrawsNothing) {
    openPay();
    scene().openPage(PayPage::LOGUIN);
    // There is no settle between the two calls, so the LOGUIN list is still on its way when its
    // page is replaced.
    scene().openPage(PayPage::WEEKLYPAY);
    game.settle();
    EXPECT_FALSE(game.showsImage("image/ui/pay/day1.png"));
    EXPECT_TRUE(game.shows("週間チャージ300個"));
}

TEST_F(EarlierPay, APassIsBoughtOnceWithTheCrystalsOfBothItems) {
    game.server().editAccount(aid(), [](Record& document) { document.child("stacks").set(secondCrystal, 100); });
    // The stack was edited on the server alone; the client has to load the account again before it
    // can count those 100 crystals.
    game.reload();
    const std::int64_t before = held(gems);
    openPay();
    scene().openPage(PayPage::MONTHLY);
    game.settle();
    (void)game.requests();
    game.press(game.findText("購入"));
    ASSERT_THAT(game.requests(), Contains(HasSubstr("reqcode@4804&id@")));
    EXPECT_TRUE(game.shows("が開始しました"));
    // The price is more than the 100 second crystals: they drop to 0 and gems pay the rest, so
    // both counts must change on the client too.
    EXPECT_EQ(held(secondCrystal), 0);
    EXPECT_EQ(USER_DATA()["items"][secondCrystal]["num"].integer(), 0);
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), held(gems));
    EXPECT_LT(held(gems), before);
}

} // namespace
} // namespace torva::old::commerce
