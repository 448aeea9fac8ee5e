/*
 * Plays a day on the local server through raw request strings and checks how the five daily
 * missions count, reset and are claimed. The deeds go through the same request handler that the
 * game asks, and the mission list is then read back as a map. That map is compared whole, so a
 * deed that moved another mission's number would fail as well. Claims go by mission number, and a
 * `code` of 0 means the claim was granted.
 */
#include "base/calendar.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>

#include <map>

namespace torva::old::home {
namespace {

enum Mission { Login = 1, Rounds = 2, Draw = 3, Departure = 4, Purchase = 5 };

/// The day's missions of the local server, counted as the veteran plays: rounds, draws, dispatches and purchases, as
/// the battle, the gacha, the dispatch and the shop ask for them.
class DailyMissionCounts : public testing::Test {
protected:
    Record ask(std::string_view request) { return game.server().ask(game.uid(), request); }

    /// Each mission's progress, by its number.
    std::map<int, std::int64_t> progress() {
        std::map<int, std::int64_t> counts;
        for (const Record& entry : ask("reqcode@4716")["daily_mission_info"].values())
            counts[entry[1].integer()] = entry[2].integer64();
        return counts;
    }

    /// A party of one of the veteran's units, for the dispatch.
    std::string party() {
        const Record partners = ask("reqcode@4220")["partners"];
        return fmt::format("{},-1,-1,-1,-1,-1", partners.entries().front().first);
    }

    Game game{{.account = Account::Veteran, .earlier = true}};
};

const std::map<int, std::int64_t> freshDay{{Login, 1}, {Rounds, 0}, {Draw, 0}, {Departure, 0}, {Purchase, 0}};

TEST_F(DailyMissionCounts, EachDayStartsFromItsLoginAlone) {
    EXPECT_EQ(progress(), freshDay) << "no battle, draw, dispatch or purchase yet";
    EXPECT_FALSE(ask("reqcode@4718&no@2")["code"].is(0)) << "no round has been won";
    // This claim really takes the reward, which gives the claim after the skipped day its meaning:
    // the claimed state must reset along with the counts.
    EXPECT_TRUE(ask("reqcode@4718&no@1")["code"].is(0)) << "the login is";

    ASSERT_TRUE(ask("reqcode@4402&flag@1&count@1")["code"].is(0));
    EXPECT_EQ(progress()[Draw], 1);
    game.skipTime(secondsPerDay);
    EXPECT_EQ(progress(), freshDay) << "the next day counts afresh";
    EXPECT_TRUE(ask("reqcode@4718&no@1")["code"].is(0)) << "and its login may be claimed again";
}

TEST_F(DailyMissionCounts, WhatThePlayerDoesCountsTowardItsOwnMissionAlone) {
    // The rows run in order on one account, and `counted` is the running total after the row, not
    // its gain. Rounds goes 0, 0, 1, 2, and a refused draw leaves Draw at 1. A request counts once
    // whatever its `count`: ten draws or five purchases add 1.
    const struct {
        const char* deed;
        std::vector<std::string> requests;
        int mission;
        std::int64_t counted;
    } deeds[] = {
        {"a lost boss",
         {"reqcode@4300&resid@31&team_pid@1&flag@2", "reqcode@4302&resid@31&team_pid@1&flag@2&win@0"},
         Rounds,
         0},
        {"waves won on the way", {"reqcode@4302&resid@31&team_pid@1&flag@1&win@1"}, Rounds, 0},
        {"a boss beaten",
         {"reqcode@4300&resid@31&team_pid@1&flag@2", "reqcode@4302&resid@31&team_pid@1&flag@2&win@1&clearStar@200"},
         Rounds,
         1},
        {"a daily boss beaten", {"reqcode@4302&resid@512&team_pid@1&flag@3&win@1"}, Rounds, 2},
        {"a draw of ten", {"reqcode@4402&flag@1&count@10"}, Draw, 1},
        {"a draw refused", {"reqcode@4402&flag@1&count@7"}, Draw, 1},
        {"a dispatch", {"reqcode@4224&team_pid@" + party() + "&index@1&percent@0"}, Departure, 1},
        {"a purchase of five", {"reqcode@4078&id@2&count@5"}, Purchase, 1},
        {"a purchase beyond the purse", {"reqcode@4078&id@3&count@99999"}, Purchase, 1},
    };
    std::map<int, std::int64_t> expected = freshDay;
    for (const auto& [deed, requests, mission, counted] : deeds) {
        // Replies are dropped because some deeds are meant to be refused; the progress read
        // afterwards is the check.
        for (const std::string& request : requests)
            (void)ask(request);
        expected[mission] = counted;
        EXPECT_EQ(progress(), expected) << deed;
    }
    // Rounds stands at 2 here, so its claim must fail while the other three succeed.
    for (const int mission : {Rounds, Draw, Departure, Purchase})
        EXPECT_EQ(ask(fmt::format("reqcode@4718&no@{}", mission))["code"].is(0), mission != Rounds)
            << "a mission met is claimed, and the third round is not yet won: " << mission;
}

} // namespace
} // namespace torva::old::home
