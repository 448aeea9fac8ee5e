/*
 * Checks how the account's balances travel from the server's status reply into earlier() and on to
 * the head bar, and how stamina is shown and won back. setTopValue() asks for the status,
 * drawTopValue() puts given figures into the bar, and a running tick watches the stamina
 * countdown. Replies arrive only through game.settle(), and figures that change count up or down
 * over many frames, so most tests wait before they read a text. Server-side amounts have to be
 * edited before the status is loaded.
 */
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/top_values.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class TopValues : public EarlierGame {
protected:
    // Puts up the bar, fetches the status and lets the counting finish, so that texts read
    // afterwards are final figures and not steps on the way.
    void loadStatus() {
        makeHeadBar();
        setTopValue();
        game.settle();
        game.wait(1500); // The counts run for about a second.
    }
};

TEST_F(TopValues, TheEarlierAccountsBalancesReachTheHeadBar) {
    loadStatus();
    const EarlierAccount& account = earlier();
    EXPECT_EQ(account.MONEY, 2'000'000);
    EXPECT_EQ(account.GEM, 30'000);
    EXPECT_EQ(account.STAMINA, 120);
    EXPECT_EQ(account.PLAYERSTORY, 10000);
    EXPECT_EQ(account.PLAYERFLAG, "[weaponMix][weaponSlotSet][materialRare31st]");
    EXPECT_EQ(account.MAKE_MENU_CASE, "set");
    EXPECT_TRUE(game.shows("2,000,000"));
    EXPECT_TRUE(game.shows("30,000"));
    EXPECT_TRUE(game.shows("120/120"));
    EXPECT_TRUE(ticking());
}

TEST_F(TopValues, TheFirstStatusShowsTheAccountsFiguresAtOnceAndAKnownOneCountsOnFromThere) {
    makeHeadBar();
    EXPECT_THAT(game.texts(), Not(Contains("0"))) << "no figure stands in the bar before the account's";
    setTopValue();
    game.settle();
    EXPECT_THAT(game.texts(), Contains("2,000,000")) << "the first frame that shows a figure shows the account's";
    EXPECT_THAT(game.texts(), Contains("30,000"));
    EXPECT_THAT(game.texts(), Not(Contains("0")));

    // Only the money differs from what is shown, by 1,000,000. Two frames later the count is still
    // under way, and the target may appear only at its end.
    drawTopValue(1'000'000, 30'000, 120, 120);
    game.step(2);
    EXPECT_THAT(game.texts(), Not(Contains("1,000,000"))) << "a change of a figure shown counts";
    game.wait(1500);
    EXPECT_THAT(game.texts(), Contains("1,000,000"));
}

TEST_F(TopValues, ARefusedOrEmptyStatusChangesNothing) {
    // The five ways a status can fail to bring figures: refused, accepted but without data, an
    // empty body, a server error and a lost connection.
    for (const server::Fault& fault :
         {server::Fault{.body = R"({"result":"error","info":"busy"})"}, server::Fault{.body = R"({"result":"OK"})"},
          server::Fault{.body = ""}, server::Fault{.status = 500}, server::Fault{.dropsConnection = true}}) {
        EarlierAccount& account = earlier();
        // Values unlike the account's real ones, so that any overwriting would show. They are set
        // again for every fault.
        account.MONEY = 5;
        account.STAMINA = 3;
        account.PLAYERFLAG = "[weaponMix]";
        game.server().setScriptFault("playerdata_proc.php", fault, "mainStatus");
        setTopValue();
        game.settle();
        EXPECT_EQ(account.MONEY, 5) << fault.body;
        EXPECT_EQ(account.STAMINA, 3);
        EXPECT_EQ(account.PLAYERFLAG, "[weaponMix]");
        // The loading indicator has to come down on each failing path too.
        EXPECT_FALSE(loading::running());
    }
}

TEST_F(TopValues, StaminaComesBackByTimeAndTheCountdownShowsTheRest) {
    // Stack 10003 holds the fuel that the status reports as STAMINA. It is set to 10 of 120 so
    // that there is something to win back.
    game.server().editAccount(aid(), [](Record& document) { document.child("stacks").set(10003, 10); });
    loadStatus();
    EarlierAccount& account = earlier();
    ASSERT_EQ(account.STAMINA, 10);
    EXPECT_TRUE(game.shows("10/120"));
    EXPECT_TRUE(game.shows("あと"));
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("t@stamina"))));

    ASSERT_TRUE(account.TimeMaster.has_value());
    game.skipTime(400);
    // The account keeps its own clock in TimeMaster, so it is moved by the same 400 as the game's
    // time. The wait then gives the tick a turn to see that the countdown has run out and to ask
    // the server, whose answer raises 10 to 11.
    account.TimeMaster = *account.TimeMaster + 400;
    game.wait(1000);
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("t@stamina")));
    EXPECT_EQ(account.STAMINA, 11);
    EXPECT_TRUE(game.shows("11/120"));
}

TEST_F(TopValues, FuelAboveItsMaximumStandsInYellowAndTurnsWhiteAgainAtIt) {
    game.server().editAccount(aid(), [](Record& document) { document.child("stacks").set(10003, 445); });
    loadStatus();
    const EarlierAccount& account = earlier();
    ASSERT_EQ(account.STAMINA, 445);
    const double most = account.STAMINA_MAX.value_or(0);
    ASSERT_GT(445, most);
    EXPECT_EQ(headBar().myStamina.text.text(), fmt::format("445/{}", most));
    EXPECT_EQ(headBar().myStamina.text.fill(), rgb(255, 255, 0));
    // The colour has to follow from the figures held when a bar is built, since no status or
    // change of value comes after this call.
    makeHeadBar();
    EXPECT_EQ(headBar().myStamina.text.fill(), rgb(255, 255, 0)) << "a bar built anew";

    // The maximum itself counts as normal: yellow starts at one above it.
    for (const double stamina : {most, most - 1}) {
        drawTopValue(account.MONEY, account.GEM, stamina, most);
        EXPECT_EQ(headBar().myStamina.text.fill(), white) << stamina;
    }
    drawTopValue(account.MONEY, account.GEM, most + 1, most);
    EXPECT_EQ(headBar().myStamina.text.fill(), rgb(255, 255, 0));
}

/// After a start the bar stands before the first status has come: the gauge takes the first figure that it shows,
/// full above the maximum, not only a figure that changes.
TEST_F(TopValues, TheFuelGaugeShowsTheFirstFigureOfABarPutUpBeforeTheStatus) {
    // The gauge's second child is its filled part. An empty gauge may hide it instead of scaling
    // it to nothing, so a hidden one reads as 0.
    const auto gaugeShare = [] {
        const Node fill = headBar().staminaGauge.children().at(1);
        return fill.visible() ? fill.xScale() : 0.0;
    };
    // 60 of 120 fills half. 445 would be 3.7 times the width and is held at 1.
    for (const auto& [fuel, share] : {std::pair{60, 0.5}, std::pair{445, 1.0}}) {
        game.server().editAccount(aid(), [fuel](Record& document) { document.child("stacks").set(10003, fuel); });
        restartOnTheEarlierAccount();
        // Without this the bar would be built with a figure already known, and the first-figure
        // case would go untested.
        ASSERT_FALSE(earlier().STAMINA.has_value());
        loadStatus();
        ASSERT_EQ(earlier().STAMINA, fuel);
        EXPECT_DOUBLE_EQ(gaugeShare(), share) << fuel;
    }
}

TEST_F(TopValues, TheTickWaitsForAStartAndAClock) {
    EarlierAccount& account = earlier();
    account.STAMINA = 1;
    account.STAMINA_MAX = 50;
    account.TimeMaster = 1'000'000;
    // Stamina is short and the clock is known, but the time from which recovery counts is missing.
    // The tick must then neither ask the server nor show a countdown.
    account.STAMINA_TIME.reset();
    makeHeadBar();
    TimeFnction();
    game.settle();
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("t@stamina"))));
    EXPECT_FALSE(game.shows("あと"));
}

TEST(Counting, RunsInStepsBySizeAndEndsOnTheNewValue) {
    struct Case {
        double from, to;
        int steps;
    };
    // Larger changes take fewer steps: 999 takes 35, 1000 already 30, and 50001 takes 25. The size
    // counts without its sign, so going from 5000 down to 1000, a change of 4000, takes 30.
    for (const Case& one :
         {Case{0, 999, 35}, Case{0, 1000, 30}, Case{0, 50001, 25}, Case{100, 110, 35}, Case{5000, 1000, 30}}) {
        EXPECT_EQ(countSteps(one.to - one.from), one.steps) << one.to;
        const std::vector<double> shown = countValues(one.from, one.to);
        ASSERT_FALSE(shown.empty());
        // The last value must be the target exactly, or the bar would keep a rounded figure.
        EXPECT_EQ(shown.back(), one.to);
        EXPECT_NEAR(static_cast<double>(shown.size()), one.steps + 1, 1) << one.to;
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()) || one.to < one.from);
    }
}

} // namespace
} // namespace torva::old
