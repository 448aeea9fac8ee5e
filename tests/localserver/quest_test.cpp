/*
 * Drives the quest, daily, run and world raid requests of a local server as one veteran account
 * and checks what each reply says and what the account then holds. Progress is written straight
 * into the player, while time moves only where a test sets the clock, so limits can be checked to
 * the second. Balances are read before the requests and compared afterwards.
 */
#include "localserver/player/player.hpp"
#include "localserver/player/presents.hpp"
#include "localserver/player/stages.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class QuestServer : public ServerTest {
protected:
    Record ask(const std::string& request) { return server.ask(uid, "reqcode@" + request); }
    bool refuses(const std::string& request) { return !ask(request)["code"].is(0); }
    void clear(int stageNo) {
        server.withPlayer(uid, [=](Player& player) { markCleared(player, stageNo); });
    }

    const int uid = server.makeAccount({.veteran = true});
};

TEST_F(QuestServer, WhatHasNotBeenEarnedIsRefusedAtNoCost) {
    // Read once before all ten requests, so a refusal that still took fuel would show in the
    // comparison at the end.
    const std::int64_t fuel = held(uid, item::stamina);
    for (const char* request :
         {"600&stageNo@302&teamNo@1", "600&stageNo@321&teamNo@1", "616&stageNo@2&teamNo@1", "622&stageNo@5102&teamNo@1",
          "614&teamNo@1&difficult@1&costNum@1&chapterNo@3&stageNo@1",
          "614&teamNo@1&difficult@1&costNum@-1&chapterNo@1&stageNo@1",
          "614&teamNo@1&difficult@1&costNum@200&chapterNo@1&stageNo@1", "409", "410&dailyType@1", "502"})
        EXPECT_TRUE(refuses(request)) << request;
    EXPECT_EQ(held(uid, item::stamina), fuel);
}

TEST_F(QuestServer, DailyAttemptsComeBackAtMidnight) {
    clear(1011);
    EXPECT_FALSE(refuses("614&teamNo@1&difficult@1&costNum@3&dailyType@1"));
    // The last second of the same day, 23:59:59: the attempt is still refused, and one second
    // later it is granted.
    now = startOfDay(now) + secondsPerDay - 1;
    EXPECT_TRUE(refuses("600&stageNo@1012&teamNo@1&isDaily@1"));
    now += 1;
    EXPECT_FALSE(refuses("600&stageNo@1012&teamNo@1&isDaily@1"));
}

TEST_F(QuestServer, ARunCostsFuelOnceAndPaysItsLootAtTheEnd) {
    clear(305);
    const std::int64_t fuel = held(uid, item::stamina);
    const std::int64_t coins = held(uid, item::coin);
    ask("600&stageNo@306&teamNo@1");
    EXPECT_TRUE(ask("601&result@win&hp@0/7")["is_new"].absent());

    ask("600&stageNo@101&teamNo@1");
    ask("501&is_battle@1");
    Record result;
    // The win above counts as area 1. Its hp of 0/7 carries over: the first member is gone from
    // the team and the second still has 7.
    for (int area = 2; area <= 4; ++area) {
        EXPECT_EQ(held(uid, item::coin), coins);
        const Record team = ask("600&teamNo@1")["team_data"];
        EXPECT_TRUE(team[1].absent() && team[2]["status"]["hp"].is(7)) << area;
        result = ask("601&result@win&hp@7");
    }
    EXPECT_TRUE(result["chapter_clear_text"].present());
    EXPECT_EQ(held(uid, item::coin), coins + 7000);
    // Starting the two stages costs 24 together; the requests in the loop, which name no stage,
    // add nothing.
    EXPECT_EQ(held(uid, item::stamina), fuel - 20 - 4);
    EXPECT_TRUE(refuses("500"));
}

TEST_F(QuestServer, TheWorldRaidTurnsOverOnMondayAndPaysItsRankOnce) {
    for (int sortie = 0; sortie < 4; ++sortie) {
        ask("609&teamNo@1");
        ask("610&damage@50000&teamNo@1");
    }
    EXPECT_TRUE(refuses("609&teamNo@1"));
    const auto presents = [this] {
        std::size_t count = 0;
        server.withPlayer(uid, [&](Player& player) { count = waitingPresents(player).size(); });
        return count;
    };
    const std::size_t before = presents();
    // 6 May 2024 is a Monday, so this is the old week's last second, with the rank still standing.
    now = toTimestamp({.year = 2024, .month = 5, .day = 6}) - 1;
    EXPECT_TRUE(ask("403")["my_ranking"].is(2));
    now += 1;
    EXPECT_TRUE(ask("403")["world_raid_user"]["old_damage"].is(200000));
    EXPECT_TRUE(ask("403")["my_ranking"].is(0));
    // The new week was asked for twice, yet one present came.
    EXPECT_EQ(presents(), before + 1);
}

} // namespace
} // namespace torva::server
