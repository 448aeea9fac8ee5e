/*
 * Opens the menu's windows one by one and uses them as a player would, by the texts, images and
 * names on the screen. A test starts a Game, calls the function that makes the window and settles
 * before pressing. Results are read from three places: what is shown, what was requested, and what
 * the player's data or the saved files hold afterwards. Failures are set on the test server before
 * the press that meets them, and restart shows which settings were really saved.
 */
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/sound_player.hpp"
#include "localserver/handler.hpp"
#include "platform/device.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/menu/first_run_window.hpp"
#include "scenes/menu/idle_reward.hpp"
#include "scenes/menu/news_window.hpp"
#include "scenes/menu/options_window.hpp"
#include "scenes/menu/other_menu/other_menu.hpp"
#include "scenes/menu/present_box.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A reply that fails by its code yet carries the counts of a success. A window that reads the
// counts without looking at the code would announce a gain. With times at 1 it answers a single
// request, and the next one is served normally.
const server::Fault bareFailure{.body = R"({"code": 5, "presentCount": 3, "newCoin": 1, "getCoin": 1})", .times = 1};

TEST(MenuWindows, OpenFromTheHeadBar) {
    Game game;
    makeGlobalMenu("home");
    game.settle();
    // Pairs the button's part of the image name with a text that its window shows. The same text
    // must be gone after going back, which proves that the window closed before the next one
    // opens.
    const std::pair<const char*, const char*> windows[] = {
        {"Mission", "ログインしよう"}, {"Present", "一括受取"}, {"Menu", "クリスタル詳細"}};
    for (const auto& [button, text] : windows) {
        game.pressImage(fmt::format("image/ui/HeadUI_{}.png", button));
        EXPECT_TRUE(game.shows(text)) << button;
        game.pressName("back");
        EXPECT_FALSE(game.shows(text)) << button;
    }
}

TEST(PresentBox, GivesOneGiftThenAllAndLeavesTheScenesMenuAsItWas) {
    Game game;
    // The added gift makes four in the box, so taking one leaves the "3/100" checked below.
    game.server().withPlayer(game.uid(), [](server::Player& player) { server::sendPresent(player, {{105}, "増援"}); });
    bool wentBack = false;
    makeGlobalMenu("quest", {.sideHide = true, .backFunc = [&] { wentBack = true; }});
    // A plain rectangle serves as the badge. The box may hide it when the last present is taken
    // and must leave it while some remain.
    const Node badge = newRect(game.root(), 5, 5);
    presentWindow(badge);
    game.settle();
    game.pressImage("image/ui/menu_btn1.png");
    EXPECT_TRUE(USER_DATA()["charas"][105].present());
    EXPECT_TRUE(game.shows("3/100"));
    EXPECT_TRUE(badge.visible());

    // Three were left and one more is sent while the window is open, so taking all must report
    // four, including the one that arrived late.
    game.server().withPlayer(game.uid(), [](server::Player& player) { server::sendPresent(player, {{106}, "増援"}); });
    game.press("一括受取");
    EXPECT_TRUE(game.shows("4個受け取りました"));
    EXPECT_EQ(itemCount(10031), 5);
    EXPECT_FALSE(badge.visible());
    game.wait(11'000);
    // Leaving the window must hand the back button to the scene's menu again, so the second press
    // has to reach the backFunc given above.
    game.pressName("back");
    game.pressName("back");
    EXPECT_TRUE(wentBack);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(PresentBox, AFailureIsNeitherAnEmptyBoxNorAReceipt) {
    Game game;
    // The flag is set by hand before the list is refused. If a refusal were taken for an empty
    // box, both the flag and the badge would be cleared.
    USER_DATA().set("presentBatch", true);
    const Node badge = newRect(game.root(), 5, 5);
    game.refuse(2004, "混み合っています");
    presentWindow(badge);
    game.settle();
    EXPECT_TRUE(game.shows("混み合っています"));
    EXPECT_TRUE(USER_DATA()["presentBatch"].isSet() && badge.visible());

    presentWindow({});
    game.settle();
    // Two bad replies: one with a failing code and tempting counts, the other with no code at all.
    // Neither may produce a receipt, and the list must keep its three presents.
    for (const server::Fault& fault : {bareFailure, server::Fault{.body = "{}", .times = 1}}) {
        game.server().setFault(2002, fault);
        game.press("一括受取");
        EXPECT_FALSE(game.shows("個受け取りました"));
        EXPECT_TRUE(game.shows("3/100"));
    }
}

/// In either language, the notices and the pages that they open read as the player reads.
TEST(News, ShowsTheHighestNoticeFirstAndAPageClosesItself) {
    struct Words {
        const char* language;
        const char* first;
        const char* notice;
        const char* page;
        const char* close;
        const char* last;
    };
    const Words languages[] = {
        {"jp", "ご着任おめでとうございます", "収穫祭の納品依頼 受付中", "町の収穫祭", "閉じる", "ミッションの更新時刻"},
        {"tw", "恭喜到任", "豐收祭交貨委託 受理中", "城鎮的豐收祭", "關閉", "任務的更新時間"}};
    // The language is given when the game starts, so each one gets a game of its own.
    for (const Words& words : languages) {
        Game game{{.language = words.language}};
        newsWindow();
        game.settle();
        EXPECT_TRUE(game.shows(words.first));
        game.press(words.notice);
        EXPECT_TRUE(game.shows(words.page)) << words.language;
        EXPECT_FALSE(game.shows(words.first));
        game.press(words.close);
        EXPECT_FALSE(game.shows(words.page));
        // A text of the notice list shows again, so closing the page returned to the list and did
        // not close the whole window.
        EXPECT_TRUE(game.shows(words.last));
    }
}

TEST(Options, VolumesSnapAtTheEndsAndOutlastARestart) {
    Game game;
    makeOptionScene();
    game.settle();
    // Distances count from the slider's own origin. The drag starts 200 to the right of it and
    // ends at the given distance, so the end point alone decides the volume: 125 gives 50%, while
    // 10 is near enough to the end to snap to 0%.
    const auto slide = [&](const char* slider, double distance) {
        const Point start = game.findName(slider).localToContent();
        game.drag(start + Point{200, 0}, start + Point{distance, 0});
    };
    slide("bgmVol", 10);
    slide("seVol", 125);
    EXPECT_TRUE(game.shows("(0%)") && game.shows("(50%)"));
    game.pressName("back");
    // The request holds the frame rate and the effects but no volume, so the volumes after the
    // restart must have come from what the device saved.
    EXPECT_THAT(game.requests(), Contains(R"(reqcode@106&&animation@1&options@{"fps":30,"battleEffect":"low"})"));

    game.restart();
    EXPECT_EQ(bgm().volume, 0);
    EXPECT_EQ(sound().volume, 0.5);
}

TEST(Options, TheMarksAtTheTrackEndsStepTheVolumeByTenths) {
    Game game;
    // Neither start lies on a tenth. From 0.548 one step up must show 60%, not 65%, and from 0.02
    // a step down must stop at 0 instead of going below it.
    bgm().volume = 0.548;
    sound().volume = 0.02;
    makeOptionScene();
    game.settle();
    game.pressName("bgmVol_plus");
    EXPECT_TRUE(game.shows("(60%)"));
    game.pressName("bgmVol_minus");
    game.pressName("bgmVol_minus");
    EXPECT_TRUE(game.shows("(40%)"));
    game.pressName("seVol_minus");
    game.pressName("seVol_minus");
    EXPECT_TRUE(game.shows("(0%)"));
    // Six steps lead from 40% to 100%, so the other six press against the upper end and must
    // change nothing.
    for (int press = 0; press < 12; ++press)
        game.pressName("bgmVol_plus");
    EXPECT_TRUE(game.shows("(100%)"));

    game.restart();
    EXPECT_EQ(bgm().volume, 1);
    EXPECT_EQ(sound().volume, 0);
}

TEST(FirstRun, SavesEachChoiceAndLeadsHome) {
    Game game{{.tutorialState = 0}};
    gm().add<Scene>("mode_home");
    bool changed = false;
    makeOptionSceneTuto([&](bool changedOption) { changed = changedOption; });
    game.settle();
    // A mode is already saved before the player has chosen anything.
    EXPECT_EQ(loadSavedText(perServer("animationMode")), "2");
    game.press("高");
    game.press("最低");
    // Both choices are in the saved file before the confirming press, so a player who quits here
    // keeps them.
    EXPECT_EQ(loadSavedRecord("game_options"), Record::map({{"fps", 60}, {"battleEffect", "lowest"}}));
    game.press("決定");
    EXPECT_TRUE(changed);
    EXPECT_THAT(game.requests(), Contains("reqcode@4005&tutorialState@1"));
    // The condition acts as well as checks: each call answers the question if both answers are on
    // the screen, or else taps once to move on, until home is reached.
    EXPECT_TRUE(game.until([&] {
        game.shows("はい") && game.shows("いいえ") ? game.press("はい") : game.tap(screen::center);
        return game.scene() == "mode_home";
    }));
}

TEST(IdleReward, IsAToastUnlessThePlayerWasAwayForAnHourAndNothingWhenRefused) {
    Game game{{.account = Account::Veteran}};
    const double coins = itemCount(10000);
    const auto claim = [&](int minutes) {
        newHoutiProc(minutes, IdleClaim::Now);
        game.settle();
    };
    // The time away is held in the player's data, while claim passes its own number of minutes.
    USER_DATA().set("nonLoginHoutiMin", 125);
    game.server().setFault(3100, bareFailure);
    // Meets the failing reply, whose counts must not be shown or added to the coins.
    claim(1);
    EXPECT_FALSE(game.shows("獲得"));
    EXPECT_EQ(itemCount(10000), coins);
    // The fault is used up, so this claim succeeds. Its figures come to 12 coins and 3 EXP a
    // minute: 59 × 12 = 708 and 59 × 3 = 177.
    claim(59);
    EXPECT_TRUE(game.shows("コイン:708 EXP:177 獲得"));

    // 125 minutes are 2 hours and 5, shown as "02:05". Past an hour the reward comes in a window
    // that has to be pressed through, with time for it to play between the presses.
    claim(125);
    game.press(Point{540, 300});
    game.wait(4000);
    EXPECT_TRUE(game.shows("02:05の放置報酬") && game.shows("戦利品"));
    game.press(Point{540, 300});
    EXPECT_FALSE(game.shows("放置報酬"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(OtherMenu, OffersHelpOnlyWithAnAddress) {
    Game game;
    menuWindow();
    game.settle();
    game.press("ヘルプ");
    game.press("はい");
    // The address carries the player's number and is opened only after the question is answered
    // with yes. The test device records it instead of opening a browser.
    EXPECT_THAT(device::takeOpenedUrls(), ElementsAre(fmt::format("https://torva.example/help?uid={}", game.uid())));
    game.pressName("back");

    APPMASTERS().set("helpURL", "");
    // The window is made anew after the setting has changed, and the press on help must then raise
    // no question.
    menuWindow();
    game.settle();
    game.press("ヘルプ");
    EXPECT_FALSE(game.shows("はい") || game.shows("公式Twitter"));
}

TEST(OtherMenu, ShowsTheScheduleAndTheStoriesThatAreOpen) {
    Game game;
    menuWindow();
    game.settle();
    game.press("ログインボーナス");
    game.press("新任司令官");
    EXPECT_TRUE(game.shows("明日のボーナス"));
    game.pressName("back");

    game.press("シナリオ");
    game.pressImage("image/document/stage/story_chara.png");
    game.press("朝霧ヒナタ");
    game.press("迷子の車長");
    // The story is listed although its character scenario has not been cleared, and pressing it
    // gives the condition instead of the story.
    EXPECT_TRUE(game.shows("キャラシナリオをクリアすると確認できます"));
    game.press(Point{20, 160});
    game.press("シナリオ");
    game.pressImage("image/document/stage/story_1.png");
    game.press("着任");
    // The story's text takes time to appear, so the check is repeated until it does.
    EXPECT_TRUE(game.until([&] { return game.shows("空を貫く塔"); }));
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace torva::menu
