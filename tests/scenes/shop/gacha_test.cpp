/*
 * Checks the draws: first the rule that picks the price of the current and the next one, then the
 * screens from the list over a draw and its reveal to the results. Replies are replaced where a
 * test needs particular prizes, a failure or a draw whose time runs out. The last tests follow the
 * tutorial, which starts at state 100 and must reach 110 and the home screen whatever happens on
 * the way. What the client shows and stores is compared with the requests it sent.
 */
#include "core/saved_files.hpp"
#include "core/server_time.hpp"
#include "localserver/handler.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/shop/gacha/featured_unit_popup.hpp"
#include "scenes/shop/gacha/rules/gacha.hpp"
#include "tests/support/failed_replies.hpp"
#include "tests/support/game.hpp"

namespace torva::shop::gacha {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int premium = 1;
constexpr int stepUp = 2;
constexpr int timeSale = 3;
constexpr const char* skipButton = "image/ui/adv_skip.png";

void openDetail(Game& game, int no) {
    game.open("mode_gacha", Record::map({{"gachaId", no}}));
}

// Expects the question after a roll button to be open. The yes sends the draw, the skip cuts the
// reveal short, and the wait lets the results appear.
void confirmAndSkip(Game& game) {
    game.press("はい");
    game.pressImage(skipButton);
    game.wait(2200);
}

// A veteran's game in which one request is answered by the given handler. The lambda holds copies,
// because it is run after this function has returned.
GameOptions answering(int code, server::Handler handler) {
    return {.account = Account::Veteran,
            .handlers = [=](server::Registry& registry) { registry.handle(code, handler); }};
}

TEST(GachaRules, OffersFollowTheStepAndTheLimit) {
    // Each cost starts with the currency and the price, followed by the number of draws. The price
    // for ten gives way to the steps; the first cost, which names no number, does not.
    const Gacha gacha = Gacha::from(
        Record::parse(R"({"no":7,"gacha_type":3,"costs":[[1,10],[1,90,10]],"step_cost":[[1,50,5],[2,70,8,4]]})"));
    const Record steps = Record::parse(R"({"7":2})");
    const Cost second{2, 70, 8, 4};
    EXPECT_EQ(offerOf(gacha, gacha.costs[0], steps), gacha.costs[0]);
    EXPECT_EQ(offerOf(gacha, gacha.costs[1], steps), second);
    // Step 3 lies beyond the two that are listed, so the ordinary cost applies again.
    EXPECT_EQ(offerOf(gacha, gacha.costs[1], Record::parse(R"({"7":3})")), gacha.costs[1]);
    EXPECT_EQ(nextOffer(gacha, gacha.costs[0], {}, steps), second);
    // Three of three draws are used up, so nothing follows even though the step is known. The line
    // below gives no step at all, and there is no next offer either.
    EXPECT_FALSE(nextOffer(gacha, second, Record::parse(R"({"limitCountMaster":3,"limitCount":3})"), steps));
    EXPECT_FALSE(nextOffer(gacha, second, {}, {}));
}

TEST(GachaScene, SwipesThroughTheListAndShowsBadgesOnce) {
    // Only the entry marked 1 earns a badge; the 0 does not. The stored marks are gone once the
    // list has been shown.
    Game game{{.account = Account::Veteran, .files = {{"batch_gacha", R"({"2":1,"1":0})"}}}};
    game.open("mode_gacha");
    EXPECT_EQ(std::ranges::count(game.images(), "image/ui/batch2.png"), 1);
    EXPECT_EQ(loadSavedText("batch_gacha"), "");
    for (const Point end : {Point{400, 160}, {260, 195}, {200, 160}}) {
        game.drag({300, 160}, end);
        game.wait(600);
    }
    game.press(screen::center);
    EXPECT_TRUE(game.showsImage("step/1step"));
    // Long enough for the detail page to move on to its second picture by itself.
    game.wait(6000);
    EXPECT_TRUE(game.showsImage("info/stepup2"));
    // Back leads from the detail page to the list first, and only from there to the home screen.
    game.pressImage("image/ui/back.png");
    EXPECT_TRUE(game.showsImage("logo/premium"));
    game.pressImage("image/ui/back.png");
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST(GachaScene, RollsRevealAndFileTheirPrizes) {
    Game game{{.account = Account::Veteran}};
    openDetail(game, premium);
    const double crystals = USER_DATA()["totalDia"].number();
    game.pressName("roll1");
    game.press("はい");
    // A single tap with a measured wait, so that the reveal is caught while it is still running
    // and can be skipped.
    game.tap(screen::center);
    game.wait(2400);
    ASSERT_TRUE(game.showsImage(skipButton));
    game.press(screen::center);
    game.wait(2200);
    game.press("終了");

    game.pressName("roll10");
    game.press("はい");
    game.wait(2400);
    game.press(screen::center);
    game.pressImage(skipButton);
    game.wait(2200);
    EXPECT_TRUE(game.shows("もう一度(10回)"));
    // The balance was read before the first draw, so the 1000 covers both.
    EXPECT_EQ(USER_DATA()["totalDia"].number(), crystals - 1000);
    const int equips = USER_DATA()["equips"].size();
    // Logging in again fetches the server's view. An equal count shows that the client filed just
    // what the server had granted.
    game.reload();
    EXPECT_EQ(USER_DATA()["equips"].size(), equips);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(GachaScene, AgainShowsTheNextStepsCurrency) {
    Game game{{.account = Account::Veteran}};
    openDetail(game, stepUp);
    game.pressName("roll3");
    confirmAndSkip(game);
    game.press(Point{10, 10});
    // The button names the number of draws of the step to come, 5 and then 10, and has to show
    // that step's currency too.
    game.press("もう一度(5回)");
    confirmAndSkip(game);
    EXPECT_TRUE(game.shows("※プレゼントをご確認ください"));
    EXPECT_TRUE(game.shows("もう一度(10回)"));
    EXPECT_TRUE(game.showsImage("icon/10002.png"));
}

TEST(GachaScene, ResultsLeaveTheMastersAloneAndMakeWholeStacks) {
    Game game{answering(1101, [](server::Call&) {
        // The character is turned into 20 of an item, and the balance concerns an item for which
        // the stack has to be made. It must come out with its number as well as its amount.
        return Record::parse(R"({"target_moneyNo":19999,"new_money":5,"to_data":true,"getItemDatas":[
            {"item_type":1,"chara_no":501,"reward_no":10020,"num":20,"toData":true}]})");
    })};
    openDetail(game, premium);
    // Preparing the results may not write into the shared table. The clone keeps its earlier
    // content for the comparison.
    const Record avatars = _getMaster("avatar_master").clone();
    game.pressName("roll1");
    confirmAndSkip(game);
    EXPECT_TRUE(game.shows("変換されました"));
    EXPECT_EQ(_getMaster("avatar_master"), avatars);
    EXPECT_EQ(USER_DATA()["items"][19999], Record::map({{"no", 19999}, {"num", 5}}));
}

TEST(GachaScene, AFailedRollRevealsNothing) {
    Game game{{.account = Account::Veteran}};
    openDetail(game, premium);
    for (const auto& [body, toast] : {std::pair{"<html>", "[G:1110]"},
                                      {R"({"error_data":{"error_msg":"回せません"}})", "回せません"},
                                      {"{}", ""}}) {
        // The three bodies fail in different ways: no JSON, an error message, and no prizes. The
        // page stays open throughout, so each round also shows that a draw can be tried again
        // after a failure.
        game.server().setFault(1101, {.body = body});
        game.pressName("roll1");
        game.press("はい");
        EXPECT_TRUE(game.shows(toast)) << body;
        EXPECT_FALSE(game.showsImage(skipButton)) << body;
    }
}

TEST(GachaScene, EachWindowClosesOnItsOwnAndTheClockStopsWithTheScene) {
    Game game{{.account = Account::Veteran, .handlers = [](server::Registry& registry) {
                   registry.handle(1100, [](server::Call&) {
                       return Record::parse(R"({"gachaMasters":[
                           {"no":1,"limit_time":1,"costs":[[10001,1]]},{"no":2,"limit_time":1,"costs":[[10001,1]]}]})");
                   });
                   registry.handle(1103, [](server::Call& call) -> server::Answer {
                       // Draw 1 began 176 seconds before the server's time, draw 2 at that very
                       // time. Four seconds later the first has reached 180 and shuts, while the
                       // second still has nearly three minutes.
                       return {{"server_time", "1000"}, {"gacha_time", call.integer("gachaNo") == 1 ? 824 : 1000}};
                   });
               }}};
    openDetail(game, 2);
    // The same wait as for the other draw below, yet here the question still opens.
    game.wait(4000);
    game.pressName("roll1");
    game.press("いいえ");

    openDetail(game, 1);
    game.wait(4000);
    game.tapName("roll1");
    EXPECT_TRUE(game.until([&] { return game.shows("時間外のガチャです"); }, 1000));
    game.settle();
    game.open(Harness::blankScene);
    // Once the scene has been left, three seconds must not move the clock: its ticking belongs to
    // the scene and ends with it.
    const auto clock = TimeMaster();
    game.wait(3000);
    EXPECT_EQ(TimeMaster(), clock);
}

TEST(GachaScene, PopupsOpenAndClose) {
    Game game{{.account = Account::Veteran}};
    openDetail(game, timeSale);
    game.press("提供割合");
    EXPECT_TRUE(game.shows("SSR 15.00%"));
    EXPECT_FALSE(game.shows("アバター"));
    game.press(Point{10, 10});
    EXPECT_FALSE(game.shows("SSR 15.00%"));
    // The back key closes the rates as a tap beside them does, rather than ask to quit the game.
    game.press("提供割合");
    game.key("back");
    game.settle();
    EXPECT_FALSE(game.shows("SSR 15.00%"));
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
    game.pressImage("image/ui/Arena_info.png");
    EXPECT_TRUE(game.shows("オーロラ"));
    game.pressName("back");
    EXPECT_FALSE(game.shows("オーロラ"));
    // Opened directly, since the button above leads to the characters of this draw and not to a
    // fairy.
    gachaCharaInfo(gm().visit(), timeSale, FeaturedUnit::Fairy);
    game.settle();
    EXPECT_TRUE(game.shows("妖精"));
    game.press(Point{10, 10});
    EXPECT_FALSE(game.shows("妖精"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(GachaScene, TheTutorialSurvivesDetoursAndEndsAtHome) {
    Game game{{.tutorialState = 100}};
    game.open("mode_gacha");
    game.press(screen::center);
    // Detours on purpose: the draw of ten is turned away with a window, and the first question is
    // left by a press at its lower right. The lesson must still accept the single draw afterwards.
    game.pressName("roll10");
    game.press("閉じる");
    game.pressName("roll1");
    game.press(Point{screen::centerX + 90, screen::centerY + 42});
    game.pressName("roll1");
    (void)game.requests();
    confirmAndSkip(game);
    // The new tutorial state is reported right after the draw, before its results are closed.
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@1101&flag@1&count@1", "reqcode@305&tutorialState@110"));
    game.press("終了");
    // The number of taps to the end is left open, but bounded, so that a stuck scene fails the
    // check below instead of looping.
    for (int tap = 0; tap < 4 && game.scene() == "mode_gacha"; ++tap)
        game.press(screen::center);
    EXPECT_EQ(game.scene(), "mode_home");
}

// Crystals that the player has spent elsewhere during the tutorial do not hold it at the draw.
TEST(GachaScene, TheLessonPassesOnWhenItsCrystalsHaveBeenSpent) {
    Game game{{.tutorialState = 100}};
    // 60 crystals do not pay for the draw. The client learns of the change by logging in again.
    game.server().editAccount(game.uid(), [](Record& account) { account["stacks"].set("10001", 60); });
    game.reload();
    game.open("mode_gacha");
    game.press(screen::center);
    game.pressName("roll1");
    EXPECT_TRUE(game.shows("クリスタルが足りません"));
    (void)game.requests();
    game.press("閉じる");
    game.settle();
    const std::vector<std::string> sent = game.requests();
    // Closing the message is enough to report the next state, and no draw may have been sent for
    // it.
    EXPECT_THAT(sent, Contains("reqcode@305&tutorialState@110"));
    EXPECT_THAT(sent, Not(Contains(StartsWith("reqcode@1101"))));
    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_TRUE(game.findName("tutoPointer").alive()) << "the home leads on to the next lesson";
}

// The draw of the tutorial as the two tests below share it: the state it starts from, the request
// that is made to fail or come late, the way to the screen, and the presses that send it.
const Lesson roll{.state = 100,
                  .code = 1101,
                  .open =
                      [](Game& game) {
                          game.open("mode_gacha");
                          game.press(screen::center);
                      },
                  .act =
                      [](Game& game) {
                          game.pressName("roll1");
                          game.tap("はい");
                      }};

TEST(GachaScene, AFailedTutorialRollLeavesTheLessonToTryAgain) {
    std::vector<FailedReply> failures = failedReplies();
    // Added to the common failures: a readable reply that brings no prizes must not count as a
    // finished lesson either.
    failures.push_back({"no prizes", {.body = "{}", .times = 1}});
    failTheLessonOnce(
        roll,
        [](Game& game) {
            EXPECT_FALSE(game.showsImage(skipButton));

            // The same button has to work again after the failure. This second draw is answered
            // normally and carries the tutorial on to 110.
            game.pressName("roll1");
            confirmAndSkip(game);
            EXPECT_THAT(game.requests(), testing::IsSupersetOf({StartsWith("reqcode@1101"),
                                                                StartsWith("reqcode@305&tutorialState@110")}));
            game.press("終了");
            for (int tap = 0; tap < 4 && game.scene() == "mode_gacha"; ++tap)
                game.press(screen::center);
            EXPECT_EQ(game.scene(), "mode_home");
        },
        failures);
}

TEST(GachaScene, TheLessonEndsWithTheRollEvenWhenItsScreenHasGone) {
    // A draw may bring equipment or characters, so both are counted together.
    const auto prizes = [] { return USER_DATA()["equips"].size() + USER_DATA()["charas"].size(); };
    int before = 0;
    Lesson counted = roll;
    // Wraps the shared opening to take the count after login but before the draw. Read any
    // earlier, it would not belong to this game's player.
    counted.open = [&](Game& game) {
        roll.open(game);
        before = prizes();
    };
    // The reply comes when the screen is no longer there. The prizes must be filed and the state
    // must reach 110 all the same.
    answerTheLessonLate(counted, 110, [&](Game&) { EXPECT_GT(prizes(), before); });
}

} // namespace
} // namespace torva::shop::gacha
