#include "core/download_ledger.hpp"
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "localserver/local_server.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/home/hub/home_badges.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/inspection.hpp"
#include "scenes/common/guide/navigator.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "toolkit/popup.hpp"

#include <algorithm>

namespace torva::old::home {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The earlier home of a logged-in earlier account.
class EarlierHome : public EarlierGame {
protected:
    explicit EarlierHome(GameOptions options = {.account = Account::Veteran, .earlier = true, .sandbox = true})
        : EarlierGame(std::move(options)) {
        PAGE_TUTORIAL_FLAG().set("review", true);
    }

    void openHome() {
        game.open("old.mode_home");
        ASSERT_TRUE(game.until([&] { return home() && home()->phase() == HomeScene::Phase::Shown; }));
    }

    /// The account and the client at that tutorial state and level.
    void atTutorial(int state, int level) {
        USER_DATA().set("tutorialState", state);
        USER_DATA().set("level", level);
        game.server().editAccount(aid(), [state, level](Record& account) {
            account.set("tutorialState", state);
            account.set("level", level);
        });
    }

    [[nodiscard]] HomeScene* home() { return dynamic_cast<HomeScene*>(gm().nowView()); }

    /// The home, past its login bonus, with the page of two hours away over it.
    [[nodiscard]] bool openIdleReward() {
        openHome();
        tapThroughBonus();
        game.press(std::string_view("2時間放置"));
        game.settle();
        return game.findName("idleReward").alive();
    }

    /// Taps through that many of the tutorial's lines, each once it has shown.
    void tapThroughLines(int lines) {
        for (int line = 0; line < lines; ++line) {
            game.wait(300);
            game.tap(Point{160, 240});
        }
        game.settle();
    }

    /// Each stack that the server changed since `before` stands in the client's items at the server's count; gives how
    /// many changed.
    int expectChangedStacksFiled(const Record& before) {
        int changed = 0;
        for (const auto& [no, count] : game.server().account(aid())["stacks"].entries()) {
            if (count == before[no]) continue;
            ++changed;
            EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), count.integer64()) << "item " << no;
        }
        return changed;
    }

    /// Taps through the login bonus's pages until the screen holds none, and closes the news that follow them.
    void tapThroughBonus() {
        game.wait(1000);
        for (int page = 0; page < 8; ++page) {
            game.wait(1500);
            if (!game.findName("loginBonusPage").alive()) break;
            game.tap(Point{160, 240});
        }
        game.wait(1500);
        if (game.shows("メンテナンス")) game.tap(Point{160, 30}); // the news window's backdrop closes it
        game.wait(500);
    }

    /// A window of the home's menu column, by its button.
    struct MenuWindow {
        const char* button;
        const char* window; ///< A name, or a text that the window shows.
    };
    static constexpr MenuWindow presents{"presentsButton", "プレゼント"};
    static constexpr MenuWindow news{"newsButton", "お知らせ"};
    static constexpr MenuWindow missions{"missionsButton", "dailyMissions"};
    static constexpr MenuWindow chat{"chatButton", "メッセージが入力されます"};
    static constexpr MenuWindow other{"otherButton", "otherMenu"};

    [[nodiscard]] bool stands(const MenuWindow& window) {
        return game.findName(window.window).alive() || game.shows(window.window);
    }
};

TEST_F(EarlierHome, ShowsTheEarlierBalancesInTheHeadBarAboveTheBottomMenu) {
    openHome();
    game.wait(2000);
    const Record account = game.server().account(aid());
    EXPECT_TRUE(game.shows("2,001,000")) << "the coin, item 10001, of the earlier account";
    EXPECT_TRUE(game.shows(Record(account["stacks"][10003].integer()).text() + "/")) << "its stamina";
    for (const char* button : {"ホーム", "倉庫", "出撃", "ユニット", "基地"})
        EXPECT_TRUE(game.shows(button)) << button;
    EXPECT_TRUE(game.shows("Lv.40"));
    EXPECT_TRUE(game.findName("stageButton").alive() && game.findName("gachaButton").alive());
    EXPECT_THAT(game.server().unknownRequests(), testing::IsEmpty());
}

TEST_F(EarlierHome, TheHomeDataGiveTheLevelAndTheExperienceAsTheServerKeepsThem) {
    game.server().editAccount(aid(), [](Record& account) {
        account.set("level", 41);
        account.set("exp", 130500);
    });
    openHome();
    EXPECT_EQ(USER_DATA()["level"].integer(), 41);
    EXPECT_EQ(USER_DATA()["exp"].integer64(), 130500) << "what another screen paid and did not report";
    EXPECT_TRUE(game.showsImage("image/document/adv_bg/SBG_home_2.png")) << "the level opens the other background";
}

/// The head panel measures the experience within the level by the level table, which the home asks for when the
/// cache lacks it, as it does when the home opens without the earlier title before it.
TEST_F(EarlierHome, TheHeadPanelShowsTheExperienceWithinTheLevelAlsoWithoutTheTitleBeforeIt) {
    DB_MASTER_DATA().erase("user_lvs");
    game.server().editAccount(aid(), [](Record& account) {
        account.set("level", 2);
        account.set("exp", 300);
    });
    openHome();
    EXPECT_TRUE(game.shows("28/416")) << "300 is 28 into level 2, which takes 688 - 272";
}

TEST_F(EarlierHome, ARefusedHomeDataKeepsTheLevelShowsTheErrorAndBuildsAnEmptyHub) {
    const struct {
        server::Fault fault;
        const char* notice;
    } replies[] = {
        {{.body = R"({"code":1,"error_data":{"error_code":1,"error_msg":"ホームを準備中です"}})"},
         "ホームを準備中です"},
        {{.body = "<html>"}, "通信エラーが発生しました"},
    };
    for (const auto& [fault, notice] : replies) {
        SCOPED_TRACE(notice);
        USER_DATA().set("level", 40);
        game.server().setFault(5000, fault);
        openHome();
        EXPECT_TRUE(game.shows(notice));
        EXPECT_EQ(USER_DATA()["level"].integer(), 40);
        EXPECT_TRUE(home()->homeData()["openFlag"].isMap());
        EXPECT_FALSE(game.findName("stageButton").alive()) << "the hub of an empty record opens nothing";
        EXPECT_TRUE(game.shows("ホーム")) << "the bottom menu is the way on";
        game.server().clearFaults();
    }
}

TEST_F(EarlierHome, TheUnionGateKeepsThePlayerOnARefusalOrWithinADayOfLeaving) {
    openHome();
    tapThroughBonus();
    game.server().setFault(4652,
                           {.body = R"({"code":1,"error_data":{"error_code":1,"error_msg":"混雑中"}})", .times = 1});
    game.press(game.findName("unionButton"));
    EXPECT_TRUE(game.shows("混雑中"));
    EXPECT_EQ(game.scene(), "old.mode_home") << "a refusal is no way in";
    game.wait(2000);
    game.server().setFault(4652, {.body = R"({"code":0,"joinCheck":0})", .times = 1});
    game.press(game.findName("unionButton"));
    EXPECT_TRUE(game.shows("ユニオン設立・加入はできません。"));
    EXPECT_EQ(game.scene(), "old.mode_home");
}

TEST_F(EarlierHome, TheIdleRewardTakesThePresentationFlagWhenItIsCalled) {
    openHome();
    tapThroughBonus();
    (void)game.requests();
    const double before = game.server().ask(aid(), "reqcode@103")["exp"].number();
    ASSERT_EQ(USER_DATA()["exp"].number(), before);
    game.press(std::string_view("2時間放置"));
    EXPECT_THAT(game.requests(), Contains(StartsWith("reqcode@3100&roundNo@")));
    game.settle();
    EXPECT_TRUE(game.findName("idleReward").alive()) << "two hours away give the long presentation";
    EXPECT_TRUE(game.shows("おかえりなさい"));
    EXPECT_EQ(USER_DATA()["nonLoginHoutiMin"].number(), 0);
    const Record server = game.server().ask(aid(), "reqcode@103");
    EXPECT_GT(server["exp"].number(), before) << "the server pays experience for the time away";
    EXPECT_EQ(USER_DATA()["exp"].text(), server["exp"].text()) << "and the client files it";
}

/// The presentation of the time away closes on a tap once it has stood a while: the back key waits and closes alike,
/// and never asks to quit over it.
TEST_F(EarlierHome, TheBackKeyWaitsForTheIdleRewardAndThenClosesItAsATapDoes) {
    ASSERT_TRUE(openIdleReward());
    game.key("back");
    game.wait(500);
    EXPECT_TRUE(game.findName("idleReward").alive()) << "too soon to close";
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
    game.wait(4000);
    game.key("back");
    game.wait(500);
    EXPECT_FALSE(game.findName("idleReward").alive());
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
}

/// While the page of the time away stands, the home beneath it takes no tap: neither before the page may close nor by
/// the tap that closes it.
TEST_F(EarlierHome, TheIdleRewardHoldsTheTapsThatWouldReachTheHome) {
    ASSERT_TRUE(openIdleReward());
    // The bottom menu answers touches, the banner in view and the secretary taps.
    Node banner;
    for (int i = 1; i <= 9 && !banner.alive(); ++i)
        if (const Node shown = game.findName("banner." + std::to_string(i));
            shown.alive() &&
            Bounds{0, 0, screen::size().width, screen::size().height}.contains(shown.contentBounds().center()))
            banner = shown;
    ASSERT_TRUE(banner.alive());
    (void)game.requests();
    for (const Node target : {game.findText("倉庫"), banner, game.findName("secretary")}) {
        game.tap(target);
        game.wait(300);
        EXPECT_EQ(game.scene(), "old.mode_home") << target.name();
        EXPECT_THAT(game.requests(), IsEmpty()) << target.name();
        EXPECT_TRUE(game.findName("idleReward").alive()) << "too soon to close";
    }
    EXPECT_FALSE(game.findName("serifuGroup").alive()) << "the secretary kept silent";
    game.wait(4000);
    game.tap(game.findText("倉庫"));
    game.settle();
    EXPECT_FALSE(game.findName("idleReward").alive());
    EXPECT_EQ(game.scene(), "old.mode_home") << "the closing tap";
}

TEST_F(EarlierHome, TheUnitGrantIsFiledWhenItsReplyComesAfterTheHomeHasGone) {
    openHome();
    tapThroughBonus();
    game.answerLate(9001);
    game.tap(std::string_view("キャラ全獲得"));
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    const Record server = game.server().ask(aid(), "reqcode@103");
    ASSERT_GT(server["partners"].size(), 0);
    EXPECT_EQ(USER_DATA()["partners"].size(), server["partners"].size()) << "every unit the server granted";
    EXPECT_EQ(game.scene(), "old.mode_base") << "the player is not taken back to the home that has gone";
}

/// A claim of presents whose reply comes after the home has gone is filed all the same: the client holds the units
/// and items that the server handed over.
TEST_F(EarlierHome, PresentClaimsAnsweredAfterTheHomeHasGoneAreFiled) {
    const struct {
        int code;
        const char* press; // an image or a text
    } claims[] = {{4603, "image/ui/home/getBtn.png"}, {4609, "一括受け取り"}};
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.code);
        openHome();
        tapThroughBonus();
        game.pressName("presentsButton");
        game.wait(500);
        const Record before = game.server().account(aid())["stacks"].clone();
        const int units = game.server().account(aid())["old"]["partners"].size();
        game.answerLate(claim.code);
        if (claim.code == 4603)
            game.tapImage(claim.press);
        else
            game.tap(std::string_view(claim.press));
        ASSERT_TRUE(leaveBeforeTheReply());
        const Record account = game.server().account(aid());
        const int changed = expectChangedStacksFiled(before) + account["old"]["partners"].size() - units;
        EXPECT_GT(changed, 0) << "the server handed something over";
        for (const auto& [pid, unit] : account["old"]["partners"].entries())
            EXPECT_TRUE(USER_DATA()["partners"][pid].isMap()) << "unit " << unit["no"].text();
    }
}

TEST_F(EarlierHome, TheLoginBonusPlaysEachCampaignAndThenHandsOutTheMinutesAway) {
    USER_DATA().set("nonLoginHoutiMin", 90);
    openHome();
    EXPECT_THAT(game.requests(), Contains("reqcode@5010"));
    game.wait(2000);
    EXPECT_TRUE(game.shows("ログインボーナス") && game.shows("今日のログインボーナスはこれよ"));
    game.tap(Point{160, 240});
    game.wait(500);
    EXPECT_TRUE(game.shows("明日のアイテムはこれよ")) << "the first campaign has a day after";
    EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@3100"))));
    tapThroughBonus();
    EXPECT_THAT(game.requests(), Contains(AllOf(StartsWith("reqcode@3100&roundNo@"), EndsWith("&min@90"))));
    EXPECT_EQ(USER_DATA()["nonLoginHoutiMin"].number(), 0);
}

/// The pages close on any tap, so the back key leads on as a tap does, and never asks to quit over them.
TEST_F(EarlierHome, TheBackKeyLeadsThroughTheLoginBonusAsATapDoes) {
    openHome();
    game.wait(2000);
    ASSERT_TRUE(game.shows("今日のログインボーナスはこれよ"));
    game.key("back");
    game.wait(500);
    EXPECT_TRUE(game.shows("明日のアイテムはこれよ"));
    for (int press = 0; press < 20 && game.findName("loginBonusPage").alive(); ++press) {
        EXPECT_FALSE(game.shows("アプリを終了しますか？")) << "press " << press;
        game.key("back");
        game.wait(400);
    }
    EXPECT_FALSE(game.findName("loginBonusPage").alive());
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
}

TEST_F(EarlierHome, TheReviewQuestionWaitsForTheLoginBonusAndTakesItsOwnAnswer) {
    PAGE_TUTORIAL_FLAG().set("review", false);
    openHome();
    game.wait(2000);
    ASSERT_TRUE(game.findName("loginBonusPage").alive());
    EXPECT_FALSE(game.shows("誠にありがとうございます")) << "no question under the bonus pages";
    tapThroughBonus();
    ASSERT_TRUE(game.shows("誠にありがとうございます"));
    game.press("いいえ");
    game.settle();
    EXPECT_FALSE(game.shows("誠にありがとうございます"));
    EXPECT_TRUE(PAGE_TUTORIAL_FLAG()["review"].isSet()) << "the answer reached the question";
}

TEST_F(EarlierHome, TheReviewQuestionGoesWithTheHomeUnansweredAndComesAgainAtTheNextVisit) {
    PAGE_TUTORIAL_FLAG().set("review", false);
    openHome();
    tapThroughBonus();
    ASSERT_TRUE(game.shows("誠にありがとうございます"));
    game.open("old.probe");
    EXPECT_FALSE(game.shows("誠にありがとうございます")) << "not over the next scene";
    EXPECT_FALSE(PAGE_TUTORIAL_FLAG()["review"].isSet());
    openHome();
    tapThroughBonus();
    EXPECT_TRUE(game.shows("誠にありがとうございます"));
}

/// Less than an hour away, the reward comes as a banner while the news window opens after the login bonus: the banner
/// leaves the window's title and its tabs clear.
TEST_F(EarlierHome, TheIdleRewardsBannerLeavesTheNewsWindowsTitleClear) {
    USER_DATA().set("nonLoginHoutiMin", 30);
    openHome();
    game.wait(1000);
    for (int page = 0; page < 8 && game.findName("loginBonusPage").alive(); ++page) {
        game.tap(Point{160, 240});
        game.wait(800);
    }
    game.wait(300);
    ASSERT_TRUE(game.shows("お知らせ"));
    const Node banner = game.findImage("image/ui/button/generic_message.png");
    ASSERT_TRUE(banner.alive()) << "the reward's banner";
    ASSERT_TRUE(game.shows("編成ユニットが戦場で"));
    for (const char* text : {"お知らせ", "ALL"})
        EXPECT_FALSE(banner.contentBounds().overlaps(game.findText(text).contentBounds())) << text;
    EXPECT_LE(banner.contentBounds().bottom, screen::size().height - setting().FOOTER_HEIGHT)
        << "above the bottom menu";
}

TEST_F(EarlierHome, AMinuteAwayIsClearedWithoutAReward) {
    USER_DATA().set("nonLoginHoutiMin", 1);
    openHome();
    tapThroughBonus();
    EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@3100"))));
    EXPECT_EQ(USER_DATA()["nonLoginHoutiMin"].number(), 0);
}

TEST_F(EarlierHome, DailyMissionsClaimAFinishedOneAndLeadAnUnfinishedOneToItsScene) {
    openHome();
    tapThroughBonus();
    const std::int64_t coins = held(10001);
    game.server().setFault(
        4716, {.body = R"({"code":1,"error_data":{"error_code":1,"error_msg":"集計中です"}})", .times = 1});
    game.press(game.findName("missionsButton"));
    EXPECT_TRUE(game.shows("集計中です"));
    EXPECT_FALSE(game.findName("dailyMissions").alive()) << "a refused list opens no window";
    game.wait(2000);
    game.press(game.findName("missionsButton"));
    ASSERT_TRUE(game.findName("dailyMissions").alive());
    EXPECT_TRUE(game.shows("ログインする") && game.shows("1/1"));
    EXPECT_TRUE(game.shows("0/3")) << "a day begins with no round won";
    EXPECT_TRUE(game.findName("missionState.1").alive() && game.shows("受け取り") && game.shows("探索へ"))
        << "each row says what its button will do before it is pressed";
    game.press(game.findName("mission.1"));
    game.press(game.findName("rewardButton"));
    EXPECT_THAT(game.requests(), Contains("reqcode@4718&no@1"));
    EXPECT_EQ(held(10001), coins + 1000);
    EXPECT_TRUE(game.shows("受取済")) << "the rebuilt window greys the claimed row";

    game.press(game.findName("mission.4"));
    EXPECT_TRUE(game.shows("探索へ"));
    game.press(game.findName("rewardButton"));
    EXPECT_EQ(game.scene(), "old.mode_dispatch") << "exploration is the earlier dispatch";
}

/// The reward window of a mission and of a bonus has its close button inside its frame, and the button closes it alone;
/// the caption of its claim reads at one size in both.
TEST_F(EarlierHome, ARewardWindowsCloseButtonStandsInsideItAndClosesIt) {
    openHome();
    tapThroughBonus();
    game.press(game.findName("missionsButton"));
    std::vector<double> captions;
    for (const char* opener : {"mission.1", "bonus.1"}) {
        game.press(game.findName(opener));
        const Popup reward(game.findName("rewardPopup").id());
        ASSERT_TRUE(reward.alive()) << opener;
        captions.push_back(game.findText("受け取り").contentBounds().height());
        const Bounds frame = reward.window().contentBounds();
        const Bounds close = reward.closeBt().contentBounds();
        EXPECT_TRUE(frame.contains({close.left, close.top}) && frame.contains({close.right, close.bottom}))
            << opener << ": the button from " << close.left << "," << close.top << " to " << close.right << ","
            << close.bottom;
        game.press(reward.closeBt());
        EXPECT_FALSE(game.findName("rewardPopup").alive()) << opener;
        EXPECT_TRUE(game.findName("dailyMissions").alive()) << opener;
    }
    EXPECT_NEAR(captions[1], captions[0], 0.5) << "the bonus's caption against the mission's";
}

/// A reward window over the mission list goes with the list, however the list goes (a claim's reply rebuilds it): its
/// button would claim through the list that has gone.
TEST_F(EarlierHome, ARewardWindowGoesWithTheMissionListThatOpenedIt) {
    openHome();
    tapThroughBonus();
    game.press(game.findName("missionsButton"));
    game.press(game.findName("mission.1"));
    ASSERT_TRUE(game.findName("rewardPopup").alive());
    game.findName("dailyMissions").remove();
    game.step();
    EXPECT_FALSE(game.findName("rewardPopup").alive());
    if (const Node stale = game.findName("rewardButton"); stale.alive()) game.press(stale);
}

/// A mission's reward and the login bonus, when their replies come after the home has gone, are filed all the same.
TEST_F(EarlierHome, MissionRewardsAndTheLoginBonusAnsweredAfterTheHomeHasGoneAreFiled) {
    Record before = game.server().account(aid())["stacks"].clone();
    game.answerLate(5010);
    game.open("old.mode_home");
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_GT(expectChangedStacksFiled(before), 0) << "the login bonus handed items over";

    openHome();
    tapThroughBonus();
    game.press(game.findName("missionsButton"));
    game.press(game.findName("mission.1"));
    before = game.server().account(aid())["stacks"].clone();
    game.answerLate(4718);
    game.tap(game.findName("rewardButton"));
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_GT(expectChangedStacksFiled(before), 0) << "the mission handed coins over";
}

TEST_F(EarlierHome, ATutorialStateRunsItsLinesAndSavesTheNext) {
    atTutorial(1, 1);
    openHome();
    EXPECT_THAT(game.requests(), Not(Contains("reqcode@5010"))) << "no login bonus during the tutorial";
    tapThroughLines(5);
    EXPECT_THAT(game.requests(), Contains("reqcode@4005&tutorialState@3"));
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 3);
}

/// The home's pointers on the bottom menu, at 13 on 倉庫 and at 15 on ユニット, have holes that reach over the edges
/// of the buttons beside them, which stay under the veil: a tap there led to the stage hub or the base.
TEST(EarlierHomeTutorial, TheHolesOverTheBottomMenuLeaveTheNeighboursUnderTheVeil) {
    const struct {
        int state;
        double x;
        const char* leadsTo;
    } cases[] = {{13, 95, "old.mode_bag"}, {15, 223, "old.mode_card"}};
    for (const auto& [state, x, leadsTo] : cases) {
        Game game{{.account = Account::New, .tutorialState = state, .earlier = true}};
        game.open("old.mode_home");
        game.wait(1500);
        const Bounds hole = Bounds::around({x, screen::size().height - 40}, {64 * 1.2, 64 * 1.3});
        for (const double edge : {hole.left + 2, hole.right - 2}) {
            game.tap(Point{edge, hole.center().y});
            game.settle();
            EXPECT_EQ(game.scene(), "old.mode_home") << state << ": a tap at " << edge;
        }
        const Node finger = game.findImage("image/ui/Search_tap_finger.png");
        ASSERT_TRUE(finger.alive()) << state;
        game.tap(finger.localToContent({24, -28}));
        game.settle();
        EXPECT_EQ(game.scene(), leadsTo) << state;
    }
}

/// A mark comes in with its button: it shows no more than the menu column's button under it as the column fades in,
/// and rides on the stage button's corner as that button rises.
TEST_F(EarlierHome, TheMarksComeInWithTheirButtons) {
    openHome();
    using Mark = HomeBadges::Mark;
    const Group hub = home()->mainGroup();
    const std::pair<Mark, const char*> onColumn[] = {
        {Mark::Presents, "presentsButton"}, {Mark::Missions, "missionsButton"}, {Mark::PurchaseBonus, "bonusButton"}};
    const Node star = home()->badges()->mark(Mark::Star);
    const Node stage = hub.find("stageButton");
    ASSERT_TRUE(star.alive() && stage.alive());
    const double corner = stage.y() - star.y();
    for (int frame = 0; frame < 60; ++frame) {
        for (const auto& [mark, button] : onColumn) {
            ASSERT_TRUE(hub.find(button).alive()) << button;
            EXPECT_LE(home()->badges()->mark(mark).alpha(), hub.find(button).alpha() + 1e-9)
                << button << ", frame " << frame;
        }
        EXPECT_NEAR(stage.y() - star.y(), corner, 0.01) << "frame " << frame;
        game.step();
    }
    EXPECT_TRUE(home()->badges()->lit(Mark::Presents)) << "the veteran's presents wait";
    for (const auto& [mark, button] : onColumn)
        EXPECT_EQ(home()->badges()->mark(mark).alpha(), 1) << button;
}

/// The home's picture of itself stands whole in the middle, between the head panel and the line's box: the line, the
/// head panel and whatever stands in front of it, the speaker and the menu column's marks, keep clear of it.
TEST_F(EarlierHome, TheTutorialsPictureStandsWholeBetweenTheHeadPanelAndTheLine) {
    atTutorial(1, 1);
    openHome();
    tapThroughLines(3);
    game.wait(600);
    const Node picture = game.findImage("image/ui/tutorial/tutorialImage5.png");
    ASSERT_TRUE(picture.alive());
    const Bounds shown = picture.contentBounds();
    EXPECT_NEAR(shown.center().x, screen::middle().x, 1);
    EXPECT_GT(shown.width(), 200) << "its legend reads";
    for (const char* path : {"image/ui/adv_base.png", "image/ui/adv_name.png", "image/ui/home/head_player.png"}) {
        ASSERT_TRUE(game.findImage(path).alive()) << path;
        EXPECT_FALSE(game.findImage(path).contentBounds().overlaps(shown)) << path;
    }
    // Nothing drawn in front of it meets it.
    bool inFront = false;
    for (const inspection::Visible& image : inspection::images()) {
        if (inFront && image.content.find("tutorial") == std::string::npos) {
            EXPECT_FALSE(image.node.contentBounds().overlaps(shown)) << image.content;
        }
        inFront = inFront || image.node == picture;
    }
    EXPECT_TRUE(inFront);
}

/// The earlier guide's lines are the game's own words: in Traditional Chinese it speaks them in that language, every
/// one.
TEST(EarlierGuideLanguage, InTraditionalChineseTheGuideSpeaksItsChineseLines) {
    Game game{{.account = Account::New, .tutorialState = 1, .earlier = true, .language = "tw"}};
    game.open("old.mode_home");
    game.wait(1500);
    EXPECT_TRUE(game.shows("歡迎，司令官！"));
    EXPECT_FALSE(game.shows("ようこそ、司令官！"));
    for (const auto& [key, line] : loadNaviLines("guide_old").entries())
        EXPECT_FALSE(line["tw"].text().empty()) << key;
}

/// The pointer after the gacha's lines opens a hole 1.9 by 0.9 of the mask's: the gacha button fills it, centred, and
/// no other button or mark of the hub shows through it or at its rim.
TEST_F(EarlierHome, ThePointerAtTheGachaShowsTheGachaButtonAlone) {
    atTutorial(4, 1);
    openHome();
    tapThroughLines(2);
    game.wait(1000);
    ASSERT_TRUE(game.findName("tutoPointer").alive());
    const Bounds hole = Bounds::around(home()->gachaPointerPlace(), {64 * 1.9, 64 * 0.9});
    const Bounds gacha = game.findName("gachaButton").contentBounds();
    EXPECT_TRUE(hole.contains({gacha.left, gacha.top}) && hole.contains({gacha.right, gacha.bottom}));
    EXPECT_NEAR(gacha.center().x, hole.center().x, 1);
    EXPECT_NEAR(gacha.center().y, hole.center().y, 1);
    EXPECT_GE(gacha.width(), hole.width() - 16);
    EXPECT_GE(gacha.height(), hole.height() - 8);
    const Bounds rim{hole.left - 2, hole.top - 2, hole.right + 2, hole.bottom + 2};
    int others = 0;
    for (const Node node : home()->mainGroup().children()) {
        const std::string name = node.name();
        if (name == "gachaButton" || !(name.ends_with("Button") || name.starts_with("badge."))) continue;
        ++others;
        EXPECT_FALSE(node.visible() && rim.overlaps(node.contentBounds())) << name << " shows in the hole";
    }
    EXPECT_GE(others, 6);
}

/// The stage and gacha buttons rise into place as the hub comes in, and with the stage button's marks they keep above
/// the bottom menu all the way.
TEST_F(EarlierHome, TheRisingButtonsKeepAboveTheBottomMenu) {
    ASSERT_TRUE(gm().setView("old.mode_home"));
    ASSERT_TRUE(game.until([&] { return home() && home()->phase() == HomeScene::Phase::Shown; }));
    const double menuTop = screen::size().height - setting().FOOTER_HEIGHT;
    const Node stage = game.findName("stageButton");
    const double restingY = 172;
    ASSERT_TRUE(stage.alive());
    bool rising = false;
    for (int frame = 0; frame < 60; ++frame) {
        rising = rising || stage.y() > restingY + 1;
        using Mark = HomeBadges::Mark;
        const Node marks[] = {home()->badges()->mark(Mark::Star), home()->badges()->mark(Mark::Delegation)};
        for (const Node node : {stage, game.findName("gachaButton"), marks[0], marks[1]}) {
            ASSERT_TRUE(node.alive());
            EXPECT_LE(node.contentBounds().bottom, menuTop + 0.5) << node.name() << " at frame " << frame;
        }
        game.step();
    }
    EXPECT_TRUE(rising) << "seen on its way up";
    EXPECT_NEAR(stage.y(), restingY, 0.5);
}

TEST_F(EarlierHome, TheLastStepOfTheChainEndsTheTutorial) {
    atTutorial(100, 10);
    openHome();
    tapThroughLines(5);
    ASSERT_TRUE(game.until([&] { return home() && home()->phase() == HomeScene::Phase::Shown; }));
    const auto requests = game.requests();
    EXPECT_THAT(requests, Contains("reqcode@4005&tutorialState@110"));
    EXPECT_EQ(game.server().account(aid())["tutorialState"].integer(), 1000);
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 1000);
    EXPECT_THAT(requests, Contains("reqcode@5010")) << "the home, entered afresh, greets with the login bonus";
}

/// The last guide's "矢印のボタンを見てください" points at the union's button, which stands there for it, open at
/// level 10.
TEST_F(EarlierHome, TheLastGuidesArrowPointsAtTheUnionButton) {
    atTutorial(100, 10);
    openHome();
    tapThroughLines(1);
    game.wait(300);
    ASSERT_TRUE(game.shows("新しい機能が使えるようになりました。\n矢印のボタンを見てください。"));
    const Node arrow = home()->nextNaviGroup().find("lessonArrow");
    const Node button = home()->mainGroup().find("unionButton");
    ASSERT_TRUE(arrow.alive() && button.alive());
    const Bounds pointer = arrow.contentBounds();
    const Bounds target = button.contentBounds();
    EXPECT_GT(pointer.center().y, target.top);
    EXPECT_LT(pointer.center().y, target.bottom);
    EXPECT_LE(pointer.right, target.left) << "beside it";
    EXPECT_GT(pointer.right, target.left - 10) << "and close to it";
    for (const char* path : {"image/ui/adv_base.png", "image/ui/adv_name.png"})
        EXPECT_FALSE(game.findImage(path).contentBounds().overlaps(pointer)) << path;
    EXPECT_FALSE(game.shows("Lv10で開放")) << "open, not greyed";
}

/// At 13, 15 and 17 the home points at once into the bottom menu, 40 above its foot, and speaks no word; the lead below
/// level 10 at 100, which no guide's step gives, keeps its line.
TEST_F(EarlierHome, ThePointersAtThirteenFifteenAndSeventeenComeWithoutWords) {
    const struct {
        int state;
        double x;
    } cases[] = {{13, -65}, {15, 63}, {17, 63}};
    for (const auto& [state, x] : cases) {
        const std::optional<TutorialStep> step = tutorialStep(state, 1);
        ASSERT_TRUE(step);
        EXPECT_TRUE(step->lines.empty() && step->pointerLine.empty()) << state;
        EXPECT_EQ(step->end, StepEnd::PointAtFoot) << state;
        EXPECT_EQ(step->pointerX, x) << state;
        EXPECT_EQ(step->xScale, 1.2) << state;
        EXPECT_EQ(step->yScale, 1.3) << state;
        atTutorial(state, 1);
        openHome();
        game.settle();
        EXPECT_TRUE(game.findName("tutoPointer").alive()) << state;
        EXPECT_FALSE(game.findName("navi").alive()) << state << " speaks";
        EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@4005")))) << state;
    }
    EXPECT_FALSE(tutorialStep(lastGuideState, lastGuideLevel - 1)->pointerLine.empty());
}

/// The guide reaches its last chain at level 10 or at any level past it, so its greeting holds for either.
TEST_F(EarlierHome, TheLastChainsGreetingHoldsAtAnyLevelFromTen) {
    for (const int level : {10, 15}) {
        atTutorial(100, level);
        openHome();
        EXPECT_TRUE(game.shows("Lv10以上になりましたね")) << level;
        EXPECT_FALSE(game.shows("到達")) << level;
    }
}

/// Below level 10 the last guide runs no chain and saves nothing: a finger, with words that say so, leads to the
/// stage hub, whose main rounds bring the level, over a home whose windows and ways all stay open meanwhile.
/// The greyed union button's art carries its own lettering: the gate's words stand whole on a band across it.
TEST_F(EarlierHome, AClosedUnionsWordsStandOnABandClearOfTheButtonsLettering) {
    atTutorial(100, 9);
    openHome();
    game.settle();
    const Node words = game.findText("Lv10で開放");
    const Node band = home()->mainGroup().find("unionGateBand");
    const Node button = home()->mainGroup().find("unionButton");
    ASSERT_TRUE(words.alive() && band.alive() && button.alive());
    const auto holds = [](const Node& outer, const Node& inner) {
        const Bounds around = outer.contentBounds();
        const Bounds held = inner.contentBounds();
        return around.contains({held.left, held.top}) && around.contains({held.right, held.bottom});
    };
    EXPECT_TRUE(holds(band, words)) << "the words on the band";
    EXPECT_TRUE(holds(button, band)) << "the band on the button";
}

TEST_F(EarlierHome, StateOneHundredBelowLevelTenLeadsToTheStageOverAnOpenHome) {
    atTutorial(100, 9);
    openHome();
    game.settle();
    EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@4005"))));
    EXPECT_FALSE(game.findName("tutoPointer").alive()) << "no veil";
    const auto leads = [&] { return game.findName("homeLead").alive() && game.shows("下の「出撃」から戦いましょう"); };
    ASSERT_TRUE(leads());
    for (const MenuWindow& window : {presents, news, missions, other}) {
        game.press(game.findName(window.button));
        game.wait(1000);
        EXPECT_TRUE(stands(window)) << window.window;
        game.key("back");
        game.wait(500);
        EXPECT_FALSE(stands(window)) << window.window;
        EXPECT_TRUE(leads()) << "after " << window.window;
    }
    for (const auto& [button, scene] : {std::pair{"gachaButton", "old.mode_gacha"}, {"bonusButton", "old.mode_pay"}}) {
        game.press(game.findName(button));
        game.wait(500);
        EXPECT_EQ(game.scene(), scene);
        openHome();
        game.settle();
    }
    game.press(game.findText("出撃").contentBounds().center());
    game.wait(500);
    EXPECT_EQ(game.scene(), "old.mode_stage");
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 100);
    // Nothing that the home left takes the first tap on the hub.
    game.tap(game.findName("stage_name_main").contentBounds().center());
    game.settle();
    EXPECT_TRUE(game.findName("chapterStrip").alive());
}

/// The lead's line stands among the home's own furniture: each window that opens over the home stands in front of it,
/// so that none of the window's rows or buttons lies hidden under the line, which shows again once the window closes.
TEST_F(EarlierHome, TheLeadBelowLevelTenStandsBehindEachWindowOverTheHome) {
    atTutorial(100, 9);
    openHome();
    game.settle();
    constexpr std::string_view line = "下の「出撃」から戦いましょう";
    const auto backToFront = [&](std::string_view part) {
        const std::vector<std::string> shown = game.texts();
        return std::ranges::find_if(shown, [&](const std::string& text) { return text.find(part) != text.npos; }) -
               shown.begin();
    };
    const struct {
        const char* button;
        const char* shows;
    } windows[] = {{presents.button, "一括受け取り"},
                   {news.button, "お知らせ"},
                   {missions.button, "デイリーミッション"},
                   {other.button, "タイトルへ"}};
    for (const auto& [button, shows] : windows) {
        game.press(game.findName(button));
        game.wait(1000);
        ASSERT_TRUE(game.shows(shows)) << button;
        ASSERT_TRUE(game.shows(line)) << button;
        EXPECT_LT(backToFront(line), backToFront(shows)) << button << ": the window stands in front of the line";
        game.key("back");
        game.wait(500);
        EXPECT_FALSE(game.shows(shows)) << button;
        EXPECT_TRUE(game.shows(line) && game.findName("homeLead").alive()) << "after " << button;
    }
}

/// A player who leaves the gacha in the midst of its lessons (5, its first draw; 6, the way on after it) finds at the
/// home no lesson of its own: the pointer, with a line, stands on the gacha button at once and saves nothing, and
/// through it the gacha's lesson goes on where it was left.
TEST_F(EarlierHome, AtTheGachasStatesTheHomeLeadsBackToTheGacha) {
    const Record lines = loadNaviLines("guide_old");
    const auto firstLine = [&](std::string_view key) {
        const std::string text = lines[key]["jp"].text();
        return text.substr(0, text.find('\n'));
    };
    const struct {
        int state;
        std::string_view gachaLine;
    } cases[] = {{5, "gacha1-1_1"}, {6, "gacha1-2_1"}};
    for (const auto& [state, gachaLine] : cases) {
        atTutorial(state, 1);
        openHome();
        game.settle();
        ASSERT_TRUE(game.findName("tutoPointer").alive()) << state;
        EXPECT_TRUE(game.shows(firstLine("home1-8_1"))) << state;
        EXPECT_EQ(home()->gachaPointerPlace().y, game.findName("gachaButton").contentBounds().center().y) << state;
        game.tap(game.findName("gachaButton").contentBounds().center());
        ASSERT_TRUE(game.until([&] { return game.scene() == "old.mode_gacha"; })) << state;
        EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@4005")))) << state;
        EXPECT_EQ(game.server().account(aid())["tutorialState"].integer(), state);
        EXPECT_TRUE(game.until([&] { return game.shows(firstLine(gachaLine)); })) << state << " the gacha's lesson";
    }
    // The gacha's lesson at 6 ends by saving 8, the way on to the squads.
    tapThroughLines(3);
    EXPECT_TRUE(game.until([&] { return game.server().account(aid())["tutorialState"].integer() == 8; }));
}

/// The last guide's whole download comes before its save: a player who quits while it runs comes back to the guide, not
/// to a state whose title brings the tutorial's files alone.
TEST_F(EarlierHome, TheLastGuideSavesItsStateOnlyOnceTheWholeDownloadHasCome) {
    atTutorial(19, 1);
    for (const char* folder : {"image/document", "sound/document"})
        files::remove(folder, Folder::Documents);
    DownloadLedger::reset();
    openHome();
    for (int tap = 0; tap < 20 && !game.shows("はい"); ++tap) {
        game.wait(300);
        game.tap(Point{160, 240});
        game.settle();
    }
    ASSERT_TRUE(game.shows("はい")) << "the whole download's question";
    EXPECT_EQ(game.server().account(aid())["tutorialState"].integer(), 19) << "saved before the download came";
    game.press("はい");
    EXPECT_TRUE(game.until([&] { return game.server().account(aid())["tutorialState"].integer() == 100; }, 120'000));
}

/// With every file already at hand the last guide's download only unpacks and closes: the bottom menu takes no tap
/// meanwhile, so the save that follows it is not lost to a tap that leaves the home.
TEST_F(EarlierHome, TheLastGuidesQuietDownloadTakesNoTapOnTheBottomMenu) {
    atTutorial(19, 1);
    openHome();
    for (int line = 0; line < 4; ++line) {
        game.wait(300);
        game.tap(Point{160, 240});
    }
    game.step(20);
    ASSERT_FALSE(game.shows("はい")) << "a question, not the quiet download";
    game.tap(game.findText("ユニット").contentBounds().center());
    EXPECT_TRUE(game.until([&] { return game.server().account(aid())["tutorialState"].integer() == 100; }, 20'000));
    EXPECT_EQ(game.scene(), "old.mode_home");
}

/// The way to the title leaves the home's head bar and bottom menu behind: the title shows its own version and number.
TEST_F(EarlierHome, TheOtherMenusWayToTheTitleLeavesTheHeadBarAndBottomMenuBehind) {
    openHome();
    tapThroughBonus();
    game.press(game.findName("otherButton"));
    game.press("タイトルへ");
    game.wait(1000);
    ASSERT_EQ(game.scene(), "old.mode_title");
    EXPECT_FALSE(game.shows("ホーム")) << "the bottom menu";
    EXPECT_FALSE(game.findName("footer_home").alive());
    EXPECT_FALSE(game.shows("120/120")) << "the head bar's stamina";
}

/// The gear and the other menu's "オプション" open the menu windows' options, laid out whole on the portrait screen.
TEST_F(EarlierHome, TheOptionsOfTheGearAndTheOtherMenuStandWholeOnThePortraitScreenAndWork) {
    openHome();
    tapThroughBonus();
    const Bounds shown{0, 0, screen::size().width, screen::size().height};
    for (const bool fromMenu : {false, true}) {
        bgm().volume = 0.5;
        if (fromMenu) {
            game.press(game.findName("otherButton"));
            game.press(game.findName("other.option"));
        } else {
            game.press(game.findName("optionGear"));
        }
        ASSERT_TRUE(game.findName("bgmVol").alive()) << fromMenu;
        // Each part measured whole, also where the screen cuts it.
        std::vector<std::pair<std::string, Node>> parts;
        for (const char* name : {"bgmVol", "bgmVol_minus", "bgmVol_plus", "seVol", "seVol_minus", "seVol_plus"})
            parts.emplace_back(name, game.findName(name));
        for (const char* text : {"オプション", "BGM", "SE/VOICE　　", "(50%)"})
            parts.emplace_back(text, game.findText(text));
        parts.emplace_back("title", game.findImage("image/ui/menu_title.png"));
        parts.emplace_back("row", game.findImage("image/ui/option_row.png"));
        for (const auto& [what, part] : parts) {
            ASSERT_TRUE(part.alive()) << what;
            const Bounds bounds = part.contentBounds();
            EXPECT_TRUE(shown.contains({bounds.left, bounds.top}) && shown.contains({bounds.right, bounds.bottom}))
                << what << " is cut off";
        }
        game.pressName("bgmVol_plus");
        EXPECT_TRUE(game.shows("(60%)"));
        EXPECT_EQ(loadSavedText("bgmVol"), "0.6");
        const Point knob = game.findImage("image/ui/option_knob.png").localToContent();
        game.drag(knob, Point{0, knob.y});
        EXPECT_TRUE(game.shows("(0%)")) << "dragged to the track's left end";
        (void)game.requests();
        game.pressName("back");
        EXPECT_THAT(game.requests(), Contains(StartsWith("reqcode@106&")));
        EXPECT_FALSE(game.findName("bgmVol").alive());
        EXPECT_EQ(game.scene(), "old.mode_home");
    }
}

TEST_F(EarlierHome, TheOtherMenuLeavesOutTheHelpWithoutAnAddressAndShowsTheCalendarAndArchive) {
    game.setAppMaster("helpURL", "");
    openHome();
    tapThroughBonus();
    game.press(game.findName("otherButton"));
    EXPECT_FALSE(game.findName("other.help").alive());
    EXPECT_TRUE(game.shows("公式Twitter") && game.shows("タイトルへ"));
    game.press(game.findName("other.sinario"));
    game.wait(500);
    EXPECT_TRUE(game.shows("プロローグ") && game.shows("東京")) << "the chapters of the first rows";
    EXPECT_TRUE(game.findName("play.1001").alive());
    game.press(Point{24, 64});
    EXPECT_FALSE(game.findName("scenarioArchive").alive()) << "its back button";
    game.press(game.findName("other.login"));
    game.wait(1500);
    EXPECT_TRUE(game.findName("day.1").alive() && game.findName("stamp").alive());
    EXPECT_TRUE(game.shows("明日のボーナス")) << "the day after the last login";
}

/// Every episode that the archive lists has its story on the server, and its play button plays it over the archive.
TEST_F(EarlierHome, EveryArchivedEpisodePlaysItsStory) {
    const std::vector<Record> episodes = game.server().ask(aid(), "reqcode@1210")["dialogs"].values();
    ASSERT_GT(episodes.size(), 1u);
    for (const Record& episode : episodes) {
        const std::string task = episode["task_id"].text();
        EXPECT_FALSE(game.server().ask(aid(), "reqcode@1200&task_id@" + task)["dialogs"].values().empty()) << task;
    }
    openHome();
    tapThroughBonus();
    game.press(game.findName("otherButton"));
    game.press(game.findName("other.sinario"));
    game.wait(500);
    game.press(game.findName("play." + episodes.front()["task_id"].text()));
    game.wait(1500);
    EXPECT_TRUE(game.shows("スキップ")) << "the story plays";
    EXPECT_TRUE(game.findName("scenarioArchive").alive()) << "under the story";
}

TEST_F(EarlierHome, TheBackKeyClosesTheFrontWindowAndAsksToQuitOnlyOverTheBareHome) {
    openHome();
    tapThroughBonus();
    const auto back = [&] {
        game.key("back");
        game.wait(500);
        EXPECT_FALSE(game.shows("アプリを終了しますか？")) << "a window stands";
    };
    for (const MenuWindow& window : {presents, news, missions, chat, other}) {
        game.press(game.findName(window.button));
        game.wait(1000);
        ASSERT_TRUE(stands(window)) << window.window;
        back();
        EXPECT_FALSE(stands(window)) << window.window;
    }
    game.press(game.findName("otherButton"));
    game.press(game.findName("other.login"));
    game.wait(1500);
    ASSERT_TRUE(game.findName("loginCalendar").alive());
    back();
    EXPECT_FALSE(game.findName("loginCalendar").alive());
    EXPECT_TRUE(game.findName("otherMenu").alive()) << "only the frontmost window closes";
    game.press(game.findName("other.sinario"));
    game.wait(500);
    back();
    EXPECT_FALSE(game.findName("scenarioArchive").alive());
    game.press(game.findName("other.inheriting"));
    game.wait(500);
    ASSERT_TRUE(game.findName("transferCode").alive());
    back();
    EXPECT_FALSE(game.findName("transferCode").alive());
    game.press("利用規約");
    ASSERT_TRUE(game.shows("外部サイトへアクセスします"));
    back();
    EXPECT_FALSE(game.shows("外部サイトへアクセスします")) << "the question over the page answers first";
    EXPECT_TRUE(game.findName("otherMenu").alive());
    back();
    EXPECT_FALSE(game.findName("otherMenu").alive());

    game.key("back");
    game.wait(500);
    EXPECT_TRUE(game.shows("アプリを終了しますか？")) << "over the bare home the key still asks to quit";
}

TEST_F(EarlierHome, TheTransferWindowOfTheOtherMenuStandsWhollyOnThePortraitScreen) {
    openHome();
    tapThroughBonus();
    game.press(game.findName("otherButton"));
    game.press(game.findName("other.inheriting"));
    game.wait(500);
    const Bounds shown{0, 0, screen::size().width, screen::size().height};
    const auto within = [&](const Node& node) {
        const Bounds bounds = node.contentBounds();
        return shown.contains({bounds.left, bounds.top}) && shown.contains({bounds.right, bounds.bottom});
    };
    for (const char* part : {"transferCode", "transferPassword", "back"}) {
        const Node found = game.findName(part);
        ASSERT_TRUE(found.alive()) << part;
        EXPECT_TRUE(within(found)) << part;
    }
    for (const char* text : {"データ引継ぎ用のパスワードを設定して下さい", "更新", "設定する"}) {
        ASSERT_TRUE(game.findText(text).alive()) << text;
        EXPECT_TRUE(within(game.findText(text))) << text;
    }
    EXPECT_LE(game.findName("back").contentBounds().bottom, game.findName("bottomMenu").contentBounds().top)
        << "the back button stands above the dimmed bottom menu";
    game.press(game.findName("back"));
    EXPECT_FALSE(game.findName("transferCode").alive());
}

TEST_F(EarlierHome, TheLoginCalendarsTabsStandInsideItsWindow) {
    openHome();
    tapThroughBonus();
    game.press(game.findName("otherButton"));
    game.press(game.findName("other.login"));
    game.wait(1500);
    const Bounds window = game.findName("loginCalendar").contentBounds();
    for (const char* tab : {"tab.1", "tab.2"}) {
        const Bounds bounds = game.findName(tab).contentBounds();
        EXPECT_GE(bounds.left, window.left) << tab;
        EXPECT_LE(bounds.right, window.right) << tab;
    }
    EXPECT_LE(game.findName("tab.1").contentBounds().right, game.findName("tab.2").contentBounds().left + 4)
        << "the second tab leaves the first one's caption whole";
}

TEST_F(EarlierHome, TheWorldChatOpensFromItsButtonAboveTheMenusAndClosesByItsOwnButton) {
    openHome();
    tapThroughBonus();
    ASSERT_TRUE(game.findName("chatButton").alive()) << "the server opens the world chat";
    game.press(game.findName("chatButton"));
    ASSERT_TRUE(game.shows("メッセージを入力"));
    // Each control of the window's foot takes its own tap, not the bottom menu's beneath it.
    game.press(std::string_view("送信"));
    EXPECT_TRUE(game.shows("メッセージを入力してください"));
    game.press(std::string_view("< ホームへ戻る"));
    EXPECT_EQ(game.scene(), "old.mode_home");
    EXPECT_FALSE(game.shows("メッセージが入力されます")) << "closed";
}

TEST_F(EarlierHome, TheStageAndUnionMarksSitOnTheirButtonsClearOfTheHeadPanel) {
    openHome();
    tapThroughBonus();
    ASSERT_NE(home()->badges(), nullptr);
    home()->badges()->readFlags(Record::map({{"starCheck", true}, {"applyCheck", true}}));
    const auto overlaps = [](const Bounds& a, const Bounds& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    const Bounds panel = game.findName("headPanel").contentBounds();
    for (const auto& [mark, button] : {std::pair{"badge.star", "stageButton"}, {"badge.union", "unionButton"}}) {
        const Bounds bounds = game.findName(mark).contentBounds();
        EXPECT_TRUE(overlaps(bounds, game.findName(button).contentBounds())) << mark;
        EXPECT_FALSE(overlaps(bounds, panel)) << mark;
    }
    EXPECT_FALSE(overlaps(game.findName("optionGear").contentBounds(), game.findName("secretaryIcon").contentBounds()))
        << "the option gear stands below the secretary's picture";
}

TEST_F(EarlierHome, TheSecretaryStandsForSixteenWithoutAChoiceAndSpeaksItsLinesInTurn) {
    USER_DATA().set("favorite_pid", 0);
    DB_MASTER_DATA().set("role_infos",
                         Record::map({{"16", Record::map({{"Home1", "一つ目です"}, {"Home2", "二つ目です"}})}}));
    openHome();
    tapThroughBonus();
    EXPECT_EQ(USER_DATA()["favorite_pid"].integer(), 16);
    const Point body{150, 300}; // clear of the buttons
    game.tap(body);
    game.wait(2000);
    EXPECT_TRUE(game.shows("一つ目です")) << "typed out in full";
    game.tap(body);
    game.wait(2000);
    EXPECT_TRUE(game.shows("二つ目です"));
    EXPECT_FALSE(game.shows("一つ目です")) << "one bubble at a time";
    const Bounds bubble = game.findName("serifuGroup").contentBounds();
    for (const char* other : {"headPanel", "optionGear", "eventBanner", "stageButton", "gachaButton", "badge.star"}) {
        const Node node = game.findName(other);
        if (!node.alive()) continue;
        EXPECT_FALSE(bubble.overlaps(node.contentBounds())) << "the bubble covers " << other;
    }
}

TEST_F(EarlierHome, BadgesLightFromTheirFlagsAndTheCampaignsOnlyEverLightThePurchaseMark) {
    openHome();
    HomeBadges badges(home()->mainGroup(), {});
    badges.readFlags(Record::map({{"starCheck", false}, {"delegationCheck", true}, {"applyCheck", true}}));
    EXPECT_FALSE(badges.lit(HomeBadges::Mark::Star));
    EXPECT_TRUE(badges.lit(HomeBadges::Mark::Delegation));
    EXPECT_TRUE(badges.lit(HomeBadges::Mark::Union)) << "any of its three flags";
    EXPECT_FALSE(badges.lit(HomeBadges::Mark::Presents)) << "a missing flag hides its mark";
    const Record reached =
        Record::map({{"operate", Record::list({Record::map({{"openflag", 0}, {"value", 7}})})}, {"loginTotalDay", 7}});
    badges.readCampaigns(reached);
    badges.readCampaigns(Record::map({{"operate", Record::list()}, {"loginTotalDay", 0}}));
    EXPECT_TRUE(badges.lit(HomeBadges::Mark::PurchaseBonus)) << "a later list below its threshold leaves it lit";
}

} // namespace
} // namespace torva::old::home
