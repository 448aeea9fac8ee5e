/*
 * Checks the base in two ways. The first tests call its rules directly with plain numbers; the
 * others play the scene, pressing the facilities' markers against a server that can be told to
 * refuse a request or answer it late. They compare what the screen shows, what the server's
 * account holds and what the client keeps in USER_DATA, which must agree after a success and stay
 * unchanged after a refusal. A refusal stays in force until clearFaults(), and skipTime() moves
 * the clock where waiting would take too long.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "old/home/rules/base.hpp"
#include "platform/device.hpp"
#include "platform/display.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old::home {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(BaseRules, APendingAmountCountsWholeStepsAndIsSentWithinTheCap) {
    // A step lasts 360 seconds and yields 50. Only whole steps count: 719 seconds are still one
    // step, and 3600 are ten, or 500. A start that lies 30 seconds ahead of the clock gives 0, not
    // a negative amount.
    const struct {
        Timestamp since;
        double amount;
        bool collectable;
    } cases[] = {{359, 0, false}, {360, 50, true}, {719, 50, true}, {3600, 500, true}, {-30, 0, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.since);
        EXPECT_EQ(pendingAmount(50, 1000, 1000 + one.since), one.amount);
        // The last argument is the facility's state: 1 produces, 2 is levelling up.
        EXPECT_EQ(collectable(1000, 1000 + one.since, 1), one.collectable);
    }
    EXPECT_FALSE(collectable(0, 5000, 2)) << "a facility that levels up yields nothing to collect";
    // The amount is held within 0 and the cap at both ends.
    EXPECT_EQ(clampAmount(1500, 1000), 1000);
    EXPECT_EQ(clampAmount(-20, 1000), 0);
}

TEST(BaseRules, ACountdownLosesTheSecondsThatPassedHoweverFewFramesRan) {
    // The arguments are the seconds left, the time of the last frame and the time now. The
    // difference is taken off, so 50 to 55 costs five seconds in a single call.
    EXPECT_EQ(countdownAfter(100, 50, 51), 99);
    EXPECT_EQ(countdownAfter(100, 50, 55), 95) << "five seconds between two frames";
    EXPECT_EQ(countdownAfter(3, 50, 60), 0) << "never below 0, so that its end is seen";
    // A countdown already at -1 stays there. Raised to 0, it would look like one that has just
    // ended.
    EXPECT_EQ(countdownAfter(-1, 50, 60), -1);
    EXPECT_EQ(countdownAfter(100, 50, 40), 100) << "a clock set back takes nothing";
}

TEST(BaseRules, TheHourlyFigureIsTenStepsAndTheOfferAddsTheNextLevel) {
    // An hour holds 3600 / 360 = 10 steps.
    EXPECT_EQ(hourlyYield(7), 70);
    const Record one = Record::map({{"gen", 50}, {"total", 1000}, {"levelup_consume", 2000}, {"levelup_time", 300}});
    const Record two = Record::map({{"gen", 80}, {"total", 1800}});
    // The gains compare the two levels: 1800 - 1000 = 800 in total, and (80 - 50) * 10 = 300 an
    // hour. Cost and duration belong to the present level's row; the next level's has neither.
    const LevelUpOffer offer = levelUpOffer(one, two, one);
    EXPECT_FALSE(offer.highest);
    EXPECT_EQ(offer.addedTotal, 800);
    EXPECT_EQ(offer.addedHourly, 300);
    EXPECT_EQ(offer.cost, 2000);
    EXPECT_EQ(offer.seconds, 300);
    // An empty row for the next level means that there is none.
    EXPECT_TRUE(levelUpOffer(one, {}, one).highest);
    // The arguments are the state and the seconds left. Seconds that remain mean a countdown in
    // either state; the state decides only at 0.
    EXPECT_EQ(facilityShows(1, 0), FacilityShows::Producing);
    EXPECT_EQ(facilityShows(2, 10), FacilityShows::Counting);
    EXPECT_EQ(facilityShows(2, 0), FacilityShows::Done);
    EXPECT_EQ(facilityShows(1, 10), FacilityShows::Counting);
}

/// The base of the veteran, its first-visit guide already seen.
class Base : public EarlierGame {
protected:
    Base() {
        // This has to come before the scene opens, or the guide would start and take the taps
        // meant for the base.
        markFirstVisitHelpSeen("base");
        game.open("old.mode_base");
        game.wait(500);
        (void)game.requests();
    }

    /// The coin mine's marker, and the spot below it.
    static constexpr Point coinMine{240, 200};
    // A press on the spot collects. One on the marker opens the facility's window or, after a
    // finished level-up, receives it.
    static constexpr Point coinSpot{240, 260};
    static constexpr Point energyPlant{140, 90};
    static constexpr Point energySpot{140, 150};

    // Reads the server's side; the tests set it against USER_DATA to see whether the client has
    // followed.
    [[nodiscard]] Record facility(std::string_view record) {
        return game.server().account(aid())["features"]["old_base"][record];
    }

    /// Opens the base as a first visit after the tutorial: true when its guide stands on its first words.
    [[nodiscard]] bool openAtTheGuide() {
        // Takes back the mark that the constructor set; with it the guide would not run.
        PAGE_TUTORIAL_FLAG().erase("base");
        game.open("old.mode_base");
        game.wait(500);
        return game.shows("ここは基地です");
    }
    /// The guide's steps, each of which a tap moves on.
    static constexpr int guideSteps = 9;

    void startCoinLevelUp() {
        game.press(coinMine);
        game.press("レベルアップ");
        game.press("はい");
    }
};

TEST_F(Base, ACollectionGrantsTheClampedAmountAndARefusalChangesNothing) {
    const std::int64_t coins = held(10001);
    game.refuse(4050, "回収できません");
    game.press(coinSpot);
    EXPECT_TRUE(game.shows("回収できません"));
    EXPECT_FALSE(game.shows("獲得しました"));
    EXPECT_EQ(held(10001), coins);
    EXPECT_TRUE(game.findImage("image/ui/base/gold_3.png").visible()) << "the marker is there to press again";

    game.server().clearFaults();
    game.wait(3000);
    game.press(coinSpot);
    // The client sends the amount it has worked out itself: at 50 a step, 100 is two whole steps.
    EXPECT_THAT(game.requests(), Contains("reqcode@4050&gen@1&prod@100"));
    EXPECT_TRUE(game.shows("コインを100獲得しました"));
    EXPECT_EQ(held(10001), coins + 100);

    const std::int64_t energy = held(10003);
    game.refuse(4056, "回収できません");
    game.press(energySpot);
    EXPECT_FALSE(game.shows("エネルギーを"));
    EXPECT_EQ(held(10003), energy);
}

TEST_F(Base, ARefusedStatusKeepsTheGroundAndTheWaysThatNeedNoStatus) {
    // Leaves the base that the constructor opened, so that opening it again asks for the status
    // and meets the refusal.
    game.open("old.mode_home");
    game.refuse(4061, "基地を読み込めません");
    game.open("old.mode_base");
    EXPECT_TRUE(game.shows("基地を読み込めません"));
    EXPECT_TRUE(game.showsImage("image/ui/base/base00.png")) << "no white screen";
    EXPECT_FALSE(game.showsImage("image/ui/base/finance_label.png")) << "no facility without its status";
    // The way to the shop must work even though no facility could be drawn.
    game.press(game.findImage("image/ui/base/shopping_label.png"));
    EXPECT_TRUE(game.until([&] { return game.scene() == "old.mode_shop"; }));
}

TEST_F(Base, TheFacilityWindowShowsTenStepsAnHour) {
    game.press(coinMine);
    EXPECT_TRUE(game.shows("マイニングファームLv1"));
    EXPECT_TRUE(game.shows("獲得/1h：500")) << "gen 50, ten steps of 360 seconds";
    game.press("レベルアップ");
    // The next level yields 30 more a step, times ten steps an hour.
    EXPECT_TRUE(game.shows("獲得+300"));
}

/// The energy plant's "はい" builds the view afresh at once, the coin mine's does not: a refusal shows which ran.
TEST_F(Base, OnlyTheEnergyPlantsLevelUpRebuildsTheViewAtOnce) {
    game.refuse(4052, "コインが足りません");
    startCoinLevelUp();
    game.wait(500);
    // Opening the base sends a 4061 too. The constructor has already taken that one out of the
    // list, so one found here could only come from the level-up.
    EXPECT_THAT(game.requests(), Not(Contains("reqcode@4061")));
    game.open("old.mode_base");
    game.wait(500);
    (void)game.requests();
    game.refuse(4058, "コインが足りません");
    game.press(energyPlant);
    game.press("レベルアップ");
    game.press("はい");
    game.wait(500);
    const auto sent = game.requests();
    // The search for 4061 starts at the level-up, since an earlier one would not prove that the
    // view was built again. The trailing `&` makes the whole code match.
    const auto levelUp = std::find_if(sent.begin(), sent.end(),
                                      [](const std::string& request) { return request.starts_with("reqcode@4058&"); });
    ASSERT_NE(levelUp, sent.end()) << testing::PrintToString(sent);
    EXPECT_NE(std::find(levelUp, sent.end(), "reqcode@4061"), sent.end()) << "the build follows the request";
    EXPECT_TRUE(game.shows("パワープラントLv1")) << "the facility window stays over the new view";
}

TEST_F(Base, LeavingLetsTheDeviceSleepAgain) {
    // The test itself turns the timer off, so that finding it on again can only be due to leaving.
    device::setIdleTimer(false);
    game.open("old.mode_skill_levelup");
    EXPECT_TRUE(device::state().idleTimer);
}

TEST_F(Base, ALevelUpRunsByTheClockAndItsCompletionIsReceivedOnce) {
    startCoinLevelUp();
    game.wait(800);
    EXPECT_EQ(game.scene(), "old.mode_base");
    // Part of the time is enough to look for, so the exact second at which the frame falls does
    // not matter.
    EXPECT_TRUE(game.shows("04:5"));
    // The two minutes pass with only two frames drawn, so a countdown that went by frames would
    // still stand near five minutes.
    game.skipTime(120);
    game.step(2);
    EXPECT_TRUE(game.shows("03:0") || game.shows("02:5")) << "the two minutes away count in full";

    // 120 + 200 seconds are more than the five minutes that the level-up takes.
    game.skipTime(200);
    game.wait(1500);
    ASSERT_TRUE(game.shows("レベルアップ成功"));

    // A refused receipt must leave the level alone on both sides and the finished state on show,
    // so that it can be tried again.
    game.refuse(4054, "まだ受け取れません");
    game.press(coinMine);
    EXPECT_TRUE(game.shows("まだ受け取れません"));
    EXPECT_FALSE(game.shows("レベルアップ報酬獲得"));
    EXPECT_TRUE(game.shows("レベルアップ成功"));
    EXPECT_EQ(facility("gold_mine")["lv"].integer(), 1);
    // The client's record may have no `lv` yet; the default 1 then stands for it.
    EXPECT_EQ(USER_DATA()["functions"]["gold_mine"]["lv"].integer(1), 1);

    game.server().clearFaults();
    game.wait(3000);
    const std::int64_t coins = held(10001);
    game.press(coinMine);
    // The request names the level being left, not the one reached.
    EXPECT_THAT(game.requests(), Contains("reqcode@4054&level@1"));
    game.wait(1500);
    EXPECT_TRUE(game.shows("レベルアップ報酬獲得"));
    EXPECT_EQ(facility("gold_mine")["lv"].integer(), 2);
    EXPECT_EQ(held(10001), coins + 800);
    EXPECT_EQ(USER_DATA()["functions"]["gold_mine"]["lv"].integer(), 2);
    game.press("確認");
    EXPECT_FALSE(game.shows("レベルアップ報酬獲得"));
}

TEST_F(Base, ARefusedLevelUpStaysWithTheWindowAndARefusedEnergyCompletionKeepsItsState) {
    game.refuse(4052, "コインが足りません");
    startCoinLevelUp();
    EXPECT_TRUE(game.shows("コインが足りません"));
    EXPECT_TRUE(game.shows("マイニングファームLv1"));
    // State 1 is still producing: the refusal did not start a level-up on the server.
    EXPECT_EQ(facility("gold_mine")["goldmine_state"].integer(), 1);
    game.server().clearFaults();

    // Opening the base afresh clears away the coin mine's window, which the refusal left standing.
    game.open("old.mode_base");
    game.press(energyPlant);
    game.press("レベルアップ");
    game.press("はい");
    game.wait(800);
    // Long enough for the energy plant's level-up to have run out.
    game.skipTime(700);
    game.wait(2500);
    ASSERT_TRUE(game.shows("レベルアップ成功"));
    game.refuse(4060, "まだ受け取れません");
    game.press(energyPlant);
    EXPECT_TRUE(game.shows("まだ受け取れません"));
    EXPECT_FALSE(game.shows("レベルアップ報酬獲得"));
    EXPECT_FALSE(game.shows("パワープラントLv")) << "still waiting to be received, so no facility window";
    game.server().clearFaults();
    game.wait(3000);
    game.press(energyPlant);
    game.wait(1500);
    EXPECT_TRUE(game.shows("レベルアップ報酬獲得"));
    EXPECT_EQ(facility("oil_well")["lv"].integer(), 2);
    game.key("back");
    game.step(2);
    EXPECT_FALSE(game.shows("レベルアップ報酬獲得")) << "the back key confirms the reward";
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
}

/// A collection, a level-up and its completion whose replies come after the base has gone: the coins that they earned
/// or paid are the client's as they are the server's, and so is the level reached.
TEST_F(Base, FacilityRepliesThatComeAfterTheBaseHasGoneAreFiled) {
    // The order matters: the delay is set before the action sends its request, the scene is left
    // while the reply is still out, and settle() then lets it arrive with the base gone.
    const auto late = [&](int code, const std::function<void()>& act) {
        SCOPED_TRACE(code);
        game.open("old.mode_base");
        game.wait(500);
        const std::int64_t coins = held(10001);
        game.answerLate(code);
        act();
        ASSERT_TRUE(leaveBeforeTheReply());
        game.settle();
        // Without a change on the server, the comparison below would hold even if the client had
        // dropped the reply.
        ASSERT_NE(held(10001), coins) << "the server paid or took coins";
        EXPECT_EQ(USER_DATA()["items"][10001]["num"].integer64(), held(10001));
    };
    late(4050, [&] { game.tap(coinSpot); });
    late(4052, [&] {
        game.press(coinMine);
        game.press("レベルアップ");
        game.tap(std::string_view("はい"));
    });
    // The level-up started by the case before has to run out before the next one can receive it,
    // so the three cases depend on their order.
    game.skipTime(400);
    late(4054, [&] {
        // Gives the reopened base time to show the level-up as finished before the marker is
        // tapped.
        game.wait(1500);
        game.tap(coinMine);
    });
    ASSERT_EQ(facility("gold_mine")["lv"].integer(), 2);
    EXPECT_EQ(USER_DATA()["functions"]["gold_mine"]["lv"].integer(), 2);
}

TEST_F(Base, TheFirstVisitGuideRunsOnceAfterTheTutorial) {
    EXPECT_TRUE(openAtTheGuide());
    for (int step = 1; step <= guideSteps; ++step) {
        // The ring that marks what a step speaks of lies clear of the box of its words.
        if (const Node ring = game.findImage("image/ui/tutorial/arrow2.png"); ring.alive()) {
            const Bounds marked = ring.contentBounds();
            const Bounds box = game.findImage("image/ui/adv_base.png").contentBounds();
            // Only the heights are compared: the ring must end above the box or begin below it.
            // Steps without a ring are passed over.
            EXPECT_TRUE(marked.bottom <= box.top || box.bottom <= marked.top) << "step " << step;
        }
        game.tap(Point{20, 300});
        game.step(3);
    }
    EXPECT_FALSE(game.shows("基地の運営をお願いしますね"));
    // The flag is set by the end of the guide, and the second opening below shows that it holds
    // the guide back.
    EXPECT_TRUE(PAGE_TUTORIAL_FLAG()["base"].isSet());
    game.open("old.mode_base");
    game.wait(500);
    EXPECT_FALSE(game.shows("ここは基地です"));
}

TEST_F(Base, TheBackKeyLeadsThroughTheGuideAsATapDoes) {
    ASSERT_TRUE(openAtTheGuide());
    for (int step = 1; step <= guideSteps; ++step) {
        // A back key that the guide did not take would bring up the question whether to quit.
        game.key("back");
        game.step(3);
        EXPECT_FALSE(game.shows("アプリを終了しますか？")) << "step " << step;
    }
    EXPECT_TRUE(PAGE_TUTORIAL_FLAG()["base"].isSet());
    game.key("back");
    game.wait(300);
    EXPECT_TRUE(game.shows("アプリを終了しますか？")) << "over the bare base the key asks to quit";
}

TEST_F(Base, AGuideLeftHalfwayLeavesNothingOverTheNextScene) {
    // Counted over the open base before the guide starts, so its catcher is not part of the
    // number.
    const std::size_t overTheLayers = stage().children().size();
    ASSERT_TRUE(openAtTheGuide());
    game.open("old.probe");
    EXPECT_EQ(stage().children().size(), overTheLayers) << "the guide's catcher stays on the stage";
    // The catcher would take this tap and step the guide of a base that has gone.
    game.tap(Point{20, 300});
    game.step(3);
    EXPECT_EQ(game.scene(), "old.probe");
    // A guide that was not finished does not count as seen.
    EXPECT_FALSE(PAGE_TUTORIAL_FLAG()["base"].isSet());
}

} // namespace
} // namespace torva::old::home
