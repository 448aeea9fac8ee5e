/*
 * Tests the earlier generation's shared windows: gold exchange, VIP pages, invitations and the new
 * member presentation. Plain tests feed parsed replies to the rule functions; fixture tests open
 * the window, press its buttons and compare the client's records with what the harness's server
 * holds. Failures are staged by script faults, set before the request they are meant for and
 * cleared before the next round. Several tests also check that the loading mark has stopped, so
 * that a failed reply does not leave the window waiting.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/figures/staging_heroes.hpp"
#include "old/common/invitations/invite_code_input.hpp"
#include "old/common/invitations/invite_view.hpp"
#include "old/common/rules/gold_exchange.hpp"
#include "old/common/rules/invitations.hpp"
#include "old/common/store/gold_charge.hpp"
#include "old/common/store/stamina_charge.hpp"
#include "old/common/store/vip_sales.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "toolkit/waiting_marks.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int coin = 10001;
constexpr int gems = 10002;

TEST(GoldExchangeRules, ARefusalIsToldByItsReason) {
    struct Case {
        std::string_view reply;
        std::string_view toast;
    };
    // The level shown comes from the number inside messe: "lv error 10" gives レベル10. The third
    // reply has neither that number nor an info, so it falls back to the general connection
    // message, as does a bare error.
    for (const Case& c : {Case{R"({"result":"error","messe":"lv error 10","info":"lv"})", "レベル10で開放されます"},
                          Case{R"({"result":"error","messe":"noData","info":"noData"})", "これ以上交換できません"},
                          Case{R"({"result":"error","messe":"lv error"})", "通信エラーが発生しました"},
                          Case{R"({"result":"error"})", "通信エラーが発生しました"}}) {
        EXPECT_EQ(goldRateRefusal(Record::parse(c.reply)), c.toast) << c.reply;
    }
    EXPECT_EQ(goldExchangeRefusal(Record::parse(R"({"result":"error","info":"gem"})")), "ジェイルが足りません");
    EXPECT_EQ(goldExchangeRefusal(Record::parse(R"({"result":"error","info":"busy"})")), "通信エラー");
    // On success result holds the list of exchanges itself, so the text "OK" does not count even
    // with a balance beside it.
    EXPECT_FALSE(goldExchanged(Record::parse(R"({"result":"OK","afterGem":5})"))) << "no list of exchanges";
    EXPECT_FALSE(goldExchanged(Record::parse(R"({"result":[]})"))) << "no balance";
    // Three log lines fit without scrolling; the fourth adds a range of 25.
    EXPECT_EQ(goldLogRange(3), 0);
    EXPECT_EQ(goldLogRange(4), 25);
    // The two replies differ in useLast alone, so that field decides here and chanceMax is not
    // enough.
    EXPECT_FALSE(goldRateShown(Record::parse(R"({"chanceMax":300,"useLast":0})")));
    EXPECT_TRUE(goldRateShown(Record::parse(R"({"chanceMax":300,"useLast":1})")));
}

class GoldExchange : public EarlierGame {
protected:
    // A failed ASSERT returns from this helper and not from the test that called it, so the test
    // would run on without its window.
    void openWindow() {
        makeGoldChargeView([this] { ++closed; });
        game.settle();
        ASSERT_TRUE(game.shows("交換する"));
    }
    // A count instead of a flag, so that a close reported twice would show.
    int closed = 0;
};

TEST_F(GoldExchange, AnExchangePaysGemsForGoldAndLogsIt) {
    const std::int64_t gold = held(coin);
    const std::int64_t gem = held(gems);
    // The earlier copy of the gold starts level with the server's, so that after the exchange the
    // two can be compared for equality.
    earlier().MONEY = static_cast<double>(gold);
    openWindow();
    game.press("交換する");
    game.wait(500);
    EXPECT_LT(held(gems), gem);
    EXPECT_GT(held(coin), gold);
    EXPECT_EQ(earlier().MONEY, static_cast<double>(held(coin)));
    EXPECT_EQ(earlier().GEM, static_cast<double>(held(gems)));
    EXPECT_TRUE(game.shows("消費"));
    EXPECT_FALSE(loading::running());
}

TEST_F(GoldExchange, ThreeExchangesInOneReplyAddThreeLinesAndTheLuckyOneIsMarked) {
    openWindow();
    // Set after the window has opened, because the opening itself asks recovery_proc.php for
    // "gold" and would otherwise receive this reply.
    game.server().setScriptFault(
        "recovery_proc.php",
        {.body = R"({"result":[{"onceGem":10,"gold":1000,"per":1},{"onceGem":10,"gold":2000,"per":2},)"
                 R"({"onceGem":10,"gold":1000,"per":1}],"afterGem":70,"onceGem":20,"getGold":1000})"},
        "gold");
    earlier().MONEY = 0;
    game.press("交換する");
    game.wait(500);
    // The gold is the sum of the list, 1000 + 2000 + 1000 = 4000, and the getGold beside the list
    // is not added. The gems are taken from afterGem and not worked out from the costs.
    EXPECT_EQ(earlier().MONEY, 4000);
    EXPECT_EQ(earlier().GEM, 70);
    EXPECT_TRUE(game.shows("Lucky!! x2"));
    EXPECT_TRUE(game.shows("1000"));
}

TEST_F(GoldExchange, ARefusedOrGarbledExchangeChangesNothing) {
    // Four ways to fail: a refusal with its reason, an "OK" without a list, an empty body and a
    // lost connection.
    for (const server::Fault& fault :
         {server::Fault{.body = R"({"result":"error","info":"gem","messe":"ジェイルが足りません"})"},
          server::Fault{.body = R"({"result":"OK"})"}, server::Fault{.body = ""},
          server::Fault{.dropsConnection = true}}) {
        SCOPED_TRACE(fault.body);
        openWindow();
        const std::int64_t gem = held(gems);
        // 5 and 6 are markers set apart from the server's balances, so any write to either field
        // is noticed.
        earlier().MONEY = 5;
        earlier().GEM = 6;
        game.server().setScriptFault("recovery_proc.php", fault, "gold");
        game.press("交換する");
        game.wait(900);
        // The next round opens a new window by the same script, so the fault has to be gone by
        // then.
        game.server().clearFaults();
        EXPECT_EQ(earlier().MONEY, 5);
        EXPECT_EQ(earlier().GEM, 6);
        EXPECT_EQ(held(gems), gem);
        EXPECT_FALSE(game.shows("Lucky")) << "no line";
        EXPECT_TRUE(game.shows("交換する")) << "the window stays";
        EXPECT_FALSE(loading::running());
        // The window survives a failed exchange, so it is taken away by hand before the next round
        // opens its own.
        layers().front_message.removeChildren();
        game.wait(3000);
    }
}

TEST_F(GoldExchange, ClosingCallsBackAndTheRefreshHookOnlyAfterALoggedExchange) {
    int refreshed = 0;
    const Group owner = newGroup(layers().now_front);
    // The hook is bound to a group of its own outside the window, so it is still there when the
    // window closes.
    setChargeFunc(owner, [&refreshed] { ++refreshed; });
    openWindow();
    // Nothing has been exchanged yet: this close reports to the caller but leaves the refresh hook
    // alone.
    game.tap(Point{10, 470}); // the backdrop closes the window
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(refreshed, 0);
    openWindow();
    game.press("交換する");
    game.wait(900);
    game.pressImage("image/ui/button/system/batu.png");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(GoldExchange, ALowLevelIsToldTheOpeningLevelAndGetsNoWindow) {
    // Here the fault comes before the opening, since it is the request made on opening that a low
    // level has refused. The openWindow helper cannot be used, as it insists on seeing the window.
    game.server().setScriptFault("recovery_proc.php", server::Fault::scriptRefusal("lv error 10"), "gold");
    makeGoldChargeView();
    game.settle();
    EXPECT_TRUE(game.shows("レベル10で開放されます"));
    EXPECT_FALSE(game.shows("交換する"));
    EXPECT_FALSE(loading::running());
}

/// The picture of that file under the group, shown or not.
Node pictureIn(Group group, std::string_view path) {
    // Searches depth first: a child's own picture is tried before the child's contents, and the
    // first match ends the search. The empty Node returned for no match is not alive, which is
    // also how the recursion tells that a branch held nothing.
    for (const Node& child : group.children()) {
        // Matching the end of the path lets a caller leave out whatever folder stands in front.
        if (Sprite(child.id()).path().ends_with(path)) return child;
        if (const Group inner = asGroup(child); inner.alive())
            if (const Node found = pictureIn(inner, path); found.alive()) return found;
    }
    return {};
}

TEST_F(EarlierGame, VipPagesKeepTheStatusAndOfferOnlyTheLevelsThatExist) {
    makeVipSales("VIPの特典", 1);
    game.settle();
    game.press("VIP1の特典");
    game.wait(500);
    EXPECT_TRUE(game.shows("-- VIP1 --"));
    EXPECT_TRUE(game.shows("VIP2")) << "the next level";
    // Level 1 is the lowest page, so no way back is offered from it.
    EXPECT_FALSE(game.shows("VIP0"));
    EXPECT_TRUE(game.shows("VIP2まであと")) << "the status block";
    const Node bar = pictureIn(layers().front_message, "image/ui/gem_shop/gauge_bar.png");
    ASSERT_TRUE(bar.alive());
    EXPECT_NEAR(bar.localToContent().y, 85, 0.01) << "the fill stands in the trough's middle";
    game.press("VIP2");
    game.wait(500);
    EXPECT_TRUE(game.shows("-- VIP2 --"));
    EXPECT_TRUE(game.shows("VIP2まであと")) << "paging keeps the status";
    // Paging from 2 to 3 is refused, yet the page must count as level 3: it offers VIP4, so one
    // bad reply does not block the way onward.
    game.server().setScriptFault("merit.php", server::Fault::scriptRefusal("busy"), "");
    game.press("VIP3");
    game.wait(500);
    EXPECT_TRUE(game.shows("特典を読み込めませんでした"));
    EXPECT_TRUE(game.shows("VIP4")) << "the page still offers its way on";
    EXPECT_FALSE(loading::running());
}

TEST(InviteRules, RowsComeReadyFirstAndAFifthScrolls) {
    // The six groups arrive shuffled, and their keys spell the alphabet when sorted rightly:
    // okcnt, oklv, cnt, lv, endcnt, endlv. Ready rewards lead, those in progress follow and
    // finished ones end the list.
    const Record list = Record::parse(
        R"({"endlv":[{"key":"f"}],"lv":[{"key":"d"}],"okcnt":[{"key":"a"}],"cnt":[{"key":"c"}],"oklv":[{"key":"b"}],"endcnt":[{"key":"e"}]})");
    std::string order;
    for (const Record& row : inviteRewardRows(list))
        order += row["key"].text();
    EXPECT_EQ(order, "abcdef");
    // Four rows fit the page; a fifth adds a range of 40.
    EXPECT_EQ(inviteListRange(4), 0);
    EXPECT_EQ(inviteListRange(5), 40);
    // The type to claim is found by which field the row carries, cnt or lv; a row with neither has
    // nothing to claim.
    EXPECT_EQ(rewardClaimType(Record::parse(R"({"cnt":3})")), "okcnt");
    EXPECT_EQ(rewardClaimType(Record::parse(R"({"lv":10})")), "oklv");
    EXPECT_EQ(rewardClaimType(Record::parse(R"({})")), std::nullopt);
}

TEST(InviteRules, TheTickFollowsTheLatestAutoAndAReplyWithoutOneLeavesIt) {
    // The same reply comes twice to show that auto sets the tick and does not toggle it: a toggle
    // would end at false.
    bool ticked = false;
    for (const std::string_view reply : {R"({"auto":1})", R"({"auto":1})"})
        ticked = autoTicked(ticked, Record::parse(reply));
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(autoTicked(ticked, Record::parse("{}")));
    EXPECT_FALSE(autoTicked(ticked, Record::parse(R"({"auto":0})")));
}

TEST(InviteRules, OnlyAFailingReplyIsSearchedForReasons) {
    // This info holds both words, and login has to be tried before lv, or the answer would be
    // 600056. A result of 0 stands for no known reason.
    EXPECT_EQ(removalRefusalText(Record::parse(R"({"result":"error","info":"login lv"})")), 600055);
    EXPECT_EQ(removalRefusalText(Record::parse(R"({"result":"error","info":"lv"})")), 600056);
    EXPECT_EQ(removalRefusalText(Record::parse(R"({"result":"error"})")), 0);
    EXPECT_EQ(mailRefusalText(Record::parse(R"({"result":"error","info":"mail"})")), 600050);
    EXPECT_EQ(mailRefusalText(Record::parse(R"({"result":"error","messe":"busy"})")), 0);
}

/// The windows' "×" is their way back: the back key closes them, and asks to quit only once they have gone.
TEST_F(EarlierGame, TheBackKeyClosesAWindowByItsCross) {
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"stamina", [] { makeStaminaChargeView(); }},
        {"gold", [] { makeGoldChargeView(); }},
        {"invite", [] { makeInviteView(); }},
        {"invite code", [] { makeCodeInputView(); }},
    };
    constexpr std::string_view cross = "image/ui/button/system/batu.png";
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        open();
        game.settle();
        ASSERT_TRUE(game.showsImage(cross));
        if (game.shows("入力するとプレゼントがもらえます")) {
            game.key("back"); // the code window's first opening shows its hint, which takes the key first
            game.settle();
            ASSERT_TRUE(game.showsImage(cross));
        }
        game.key("back");
        game.settle();
        EXPECT_FALSE(game.showsImage(cross));
        // The key press that closes the window must be used up by it. Were it passed on as well,
        // the quit question would come up at the same time.
        EXPECT_FALSE(game.shows("アプリを終了しますか？"));
        layers().front_message.removeChildren();
        game.settle();
    }
}

class Invite : public EarlierGame {
protected:
    // Reaches the member list by way of the main view. The list is requested on the press, so a
    // fault for inviteMember has to be set before this is called.
    void openMembers() {
        makeInviteView();
        game.settle();
        game.press("招待した人");
        game.settle();
    }
};

TEST_F(Invite, TheCountOfInvitesLeftReadsInOneLanguage) {
    // The language has to be chosen before the window is built, because its texts are looked for
    // straight after.
    setting().language = "tw";
    makeInviteView();
    game.settle();
    // The sentence is looked for in two pieces, which keeps the check independent of the number of
    // invites left.
    EXPECT_TRUE(game.shows("還剩") && game.shows("人可邀請"));
    EXPECT_FALSE(game.shows("人招待できます"));
    EXPECT_TRUE(game.shows("邀請獎勵") && game.shows("已邀請的人"));
}

TEST_F(Invite, AReadyRewardIsClaimedOnceAndTheListComesBack) {
    makeInviteView();
    game.settle();
    EXPECT_TRUE(game.shows("TV" + std::to_string(aid())));
    game.press("招待報酬");
    game.settle();
    ASSERT_TRUE(game.shows("招待した人がLv10に到達")) << "the veteran's members are past level 10";
    const std::int64_t gem = held(gems);
    (void)game.requests();
    game.press("招待した人がLv20に到達");
    game.settle();
    // The discarded call before the press emptied the record, so these are the requests since the
    // claim, and the inviteReward among them is the reload and not the first loading.
    const std::vector<std::string> sent = game.requests();
    EXPECT_THAT(sent, Contains(HasSubstr("type@oklv&key@lv20")));
    EXPECT_THAT(sent, Contains(HasSubstr("t@inviteReward"))) << "the list is asked for again";
    EXPECT_EQ(held(gems), gem + 100);
    EXPECT_TRUE(game.shows("報酬を受け取りました"));
    // The client files what the server granted: the experience, the level and the crystals.
    const Record server = game.server().account(aid());
    // Experience, level and crystals are compared with the server's account, not with fixed
    // numbers. The crystals have to agree in two client places, the item under 10002 and GEM.
    EXPECT_EQ(USER_DATA()["exp"].integer64(), server["exp"].integer64());
    EXPECT_EQ(USER_DATA()["level"].integer64(), server["level"].integer64());
    EXPECT_EQ(USER_DATA()["items"]["10002"]["num"].integer64(), held(gems));
    EXPECT_EQ(earlier().GEM, static_cast<double>(held(gems)));
}

TEST_F(Invite, ARewardWhoseReplyComesAfterTheWindowHasGoneIsFiled) {
    makeInviteView();
    game.settle();
    game.press("招待報酬");
    game.settle();
    game.answerLate("invite.php", "rewardGet");
    game.press("5人を招待");
    // Asserted, because a reply that came while the window still stood would leave the late path
    // untested.
    ASSERT_TRUE(leaveBeforeTheReply());
    game.settle();
    EXPECT_EQ(USER_DATA()["items"]["2001"]["num"].integer64(), held(2001)) << "the pieces the reward brought";
}

/// What a claim grants is on the client as on the server: the experience and the crystals of one answered while the
/// window stands, the stones of one answered after it has gone.
TEST_F(Invite, WhatAClaimGrantsIsFiledAlsoWhenItsReplyComesAfterTheWindowHasGone) {
    constexpr int weaponStone = 2001;
    // Reads the client's own count, as against held, which gives the server's.
    const auto mine = [](int no) { return USER_DATA()["items"][std::to_string(no)]["num"].number(); };
    // The local records, into which the stones go, as the earlier login fills them.
    prepareLocalDatabase(game.root(), {});
    game.settle();
    // Both sides must agree beforehand, or a match after the claim would prove nothing.
    ASSERT_EQ(mine(weaponStone), static_cast<double>(held(weaponStone)));
    makeInviteView();
    game.settle();
    game.press("招待報酬");
    game.settle();
    const double exp = USER_DATA()["exp"].number();
    game.press("招待した人がLv20に到達");
    game.settle();
    // The level 20 reward brings 500 experience, filed while the window is still open.
    EXPECT_EQ(USER_DATA()["exp"].number(), exp + 500);
    EXPECT_EQ(earlier().GEM, static_cast<double>(held(gems)));

    // If 10 stones are held here, the reward for five invites makes it 13 on the server, and the
    // client must also reach 13 though no window is left to take the reply.
    const std::int64_t stones = held(weaponStone);
    game.answerLate("invite.php", "rewardGet");
    game.press("5人を招待");
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_EQ(held(weaponStone), stones + 3);
    EXPECT_EQ(mine(weaponStone), static_cast<double>(held(weaponStone)));
}

TEST_F(Invite, AMemberWhoseNameHoldsErrorIsListedAndMailedLikeAnyOther) {
    // The member's name contains the word that marks a refusal in result, so searching the whole
    // reply for it would turn this good list into a failure. The fault is spent after one use, and
    // later requests get the server's own answer.
    game.server().setScriptFault(
        "invite.php",
        {.body = R"({"result":"OK","list":[{"mid":900001,"name":"error_king","lv":3,"remove":0,"mail":1,"login":0}],)"
                 R"("mail":[{"type":1}]})",
         .times = 1},
        "inviteMember");
    openMembers();
    EXPECT_TRUE(game.shows("error_king"));
    EXPECT_FALSE(game.shows("招待した人の一覧を読み込めませんでした"));
    game.press("メール");
    game.settle();
    EXPECT_TRUE(game.shows("一緒に出撃しませんか？"));
    // With an empty name the next check would be satisfied by より alone.
    ASSERT_FALSE(USER_DATA()["name"].text().empty());
    EXPECT_TRUE(game.shows(USER_DATA()["name"].text() + "より")) << "the mail is signed with the player's name";
    game.press("送信");
    game.settle();
    EXPECT_TRUE(game.shows("メールを送りました"));
    EXPECT_THAT(game.requests(), Contains(HasSubstr("t@inviteMember")));
}

TEST_F(Invite, AMemberWhoLoggedInLatelyStaysAndOneLongAwayIsRemoved) {
    openMembers();
    ASSERT_TRUE(game.shows("レン"));
    ASSERT_TRUE(game.shows("10日前")) << "away for ten days";
    game.server().setScriptFault("invite.php", server::Fault::scriptRefusal("最近ログインしています"), "inviteRemove");
    game.server().setScriptFault("invite.php", {.body = R"({"result":"error","info":"login","messe":"x"})"},
                                 "inviteRemove");
    game.pressImage("image/ui/button/system/batu_red.png");
    game.tap("OK");
    game.settle();
    EXPECT_TRUE(game.shows("最近ログインしているため外せません"));
    EXPECT_TRUE(game.shows("レン"));
    game.server().clearFaults();
    game.wait(3000);
    // The red cross asks for confirmation first; the removal goes ahead on OK.
    game.pressImage("image/ui/button/system/batu_red.png");
    game.tap("OK");
    game.settle();
    EXPECT_TRUE(game.shows("招待リストから外しました"));
    game.press("招待した人");
    game.settle();
    // The test does not fix which of the two members the pressed cross belonged to, so it asks
    // just that they are no longer both listed.
    EXPECT_FALSE(game.shows("レン") && game.shows("ユイ")) << "one of the members long away went";
}

TEST_F(Invite, ARefusedOrLostMemberListLeavesTheMainView) {
    // An empty body, a lost connection and a refusal without a known reason must all end in the
    // same message.
    for (const server::Fault& fault : {server::Fault{.body = ""}, server::Fault{.dropsConnection = true},
                                       server::Fault{.body = R"({"result":"error","messe":"x"})"}}) {
        game.server().setScriptFault("invite.php", fault, "inviteMember");
        openMembers();
        EXPECT_TRUE(game.shows("招待した人の一覧を読み込めませんでした"));
        EXPECT_TRUE(game.shows("招待報酬")) << "the main view stays";
        EXPECT_FALSE(loading::running());
        game.server().clearFaults();
        layers().front_message.removeChildren();
        game.wait(3000);
    }
}

TEST(NewMemberRules, OnlyANameWiderThan280IsStretched) {
    // A width of 290 becomes 300, while 280 itself still counts as fitting and stays as it is.
    EXPECT_EQ(stagedNameWidth(290), 300);
    EXPECT_EQ(stagedNameWidth(260), 260);
    EXPECT_EQ(stagedNameWidth(280), 280);
}

TEST_F(EarlierGame, TheNewMemberPresentationWaitsForItsTextAndGivesTheMusicBack) {
    // A volume picked by the test, so that giving the music back means returning to this value and
    // not to some fixed level.
    bgm().volume = 0.7;
    int done = 0;
    stagingHeroes(Record::parse(R"([{"no":101}])"), [&done] { ++done; });
    game.wait(200);
    // Tapped a fifth of a second in, while the text is still on its way.
    game.tap(Point{160, 400});
    game.wait(300);
    EXPECT_FALSE(game.shows("閉じる")) << "a tap before the text arrived opens nothing";
    game.wait(2500);
    ASSERT_TRUE(game.shows("が仲間になりました"));
    game.tap(Point{160, 460});
    game.wait(500);
    game.tap(Point{10, 10}); // beside the profile: it closes
    game.wait(500);
    game.tap(Point{160, 460});
    game.wait(2500);
    // Several taps have landed by now, and the end must still be reported exactly once.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(game.shows("が仲間になりました"));
    EXPECT_DOUBLE_EQ(bgm().volume, 0.7);
}

} // namespace
} // namespace torva::old
