/*
 * Asks the local server directly with request strings, no screen involved, and checks its replies
 * and the item counts it keeps. `ask` sends for the fixture's account, `refused` reads the reply's
 * code, and `held` gives the count to compare before and after. The account's state carries over
 * from one request to the next, so the order within a test matters: a claim, a retire or a
 * purchase changes what the following request meets.
 */
#include "localserver/old/battle/stage_progress.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old::battle {
namespace {

/// The local server's side of the stage hub, asked directly for the veteran, whose newest round is 31.
class StageHubServer : public EarlierGame {
protected:
    Record ask(std::string_view request) { return game.server().ask(aid(), request); }
    [[nodiscard]] static bool refused(const Record& reply) { return !reply["code"].is(0); }
};

TEST_F(StageHubServer, ChaptersCountTheStarsOfClearedRoundsAndChestsOpenOnce) {
    const Record list = ask("reqcode@1400");
    EXPECT_TRUE(list["common_delegation_info"].present()) << "1400 is also the dispatch list";
    const Record chapters = list["chapters"];
    ASSERT_TRUE(chapters.isList());
    EXPECT_EQ(chapters[3]["totalStar"].integer(), 23);
    EXPECT_EQ(chapters[4]["totalStar"].integer(), 0) << "round 31 is the newest, not yet cleared";
    EXPECT_EQ(chapters[3]["rounds"][1]["clearStar"].json(), "[1,1,1]");

    EXPECT_TRUE(refused(ask("reqcode@1410&chapter@3&no@3"))) << "30 stars are needed";
    EXPECT_TRUE(refused(ask("reqcode@1410&chapter@9&no@1")));
    // Read after the two refused claims and just before the accepted one, so the difference is
    // that single chest's 6000 coins.
    const std::int64_t coins = held(10001);
    const Record claim = ask("reqcode@1410&chapter@3&no@1");
    EXPECT_FALSE(refused(claim));
    EXPECT_EQ(held(10001), coins + 6000);
    EXPECT_TRUE(refused(ask("reqcode@1410&chapter@3&no@1"))) << "claimed already";
    // A fresh list shows that the claim was stored. Only the first of the three marks is set, so
    // the refused claim of chest 3 left nothing behind.
    EXPECT_EQ(ask("reqcode@1400")["chapters"][3]["chapter_reward"].json(), "[1,0,0]");
}

TEST_F(StageHubServer, OnlyAnOpenRoundBecomesTheCurrentOne) {
    EXPECT_TRUE(refused(ask("reqcode@4600&roundNo@32")));
    EXPECT_TRUE(refused(ask("reqcode@4600&roundNo@999")));
    EXPECT_EQ(ask("reqcode@4600&roundNo@31")["roundNo"].integer(), 31);
    // The user record must name the round as well, which shows that the choice was stored and not
    // merely echoed in the reply.
    EXPECT_EQ(ask("reqcode@103")["round"]["cur_normal_round"].integer(), 31);
}

TEST_F(StageHubServer, AnAccountWithoutANewestRoundHasRoundOneOpenToTheHubTheStartAndTheUserRecord) {
    // Erases the key instead of writing 1, so every request below has to work out the missing
    // round by itself.
    game.server().withPlayer(aid(), [](server::Player& player) { server::old::round(player).erase("new_round"); });
    EXPECT_EQ(ask("reqcode@103")["round"]["new_round"].integer(), 1) << "the hub's pages count the user record's";
    EXPECT_EQ(ask("reqcode@1400")["chapters"][1]["rounds"][5]["clearStar"].json(), "[0,0,0]") << "none cleared";
    struct Case {
        std::string request;
        bool open;
    };
    for (const Case& c :
         {Case{"reqcode@4600&roundNo@1", true}, Case{"reqcode@4600&roundNo@2", false},
          Case{"reqcode@4300&resid@1&team_pid@1&flag@1", true}, Case{"reqcode@4300&resid@2&team_pid@1&flag@1", false},
          Case{"reqcode@4300&resid@30&team_pid@1&flag@2", false}}) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(!refused(ask(c.request)), c.open);
    }
    // Read after the loop, which already got one start accepted, so that only the boss start below
    // counts.
    const std::int64_t fuel = held(10003);
    ASSERT_FALSE(refused(ask("reqcode@4300&resid@1&team_pid@1&flag@2")));
    EXPECT_LT(held(10003), fuel);
    const Record won = ask("reqcode@4302&resid@1&team_pid@1&flag@2&win@1&clearStar@200");
    EXPECT_EQ(won["dropItemDatas"][1]["name"].text(), "初回クリア報酬") << "round 1 was not cleared";
    EXPECT_EQ(ask("reqcode@103")["round"]["new_round"].integer(), 2) << "a won boss opens the next round";
}

// Japan is nine hours ahead: 15:06 UTC on Sunday is 00:06 on Monday there, so a weekday taken from
// UTC would be a day behind.
TEST_F(StageHubServer, TheDailyStatusNamesTheWeekdayInJapan) {
    // 2025-06-15 15:06 UTC is a Monday in Japan.
    EXPECT_EQ(ask("reqcode@4200")["day_of_week"].integer(), 1);
    EXPECT_EQ(ask("reqcode@4200")["challenge_times"].json(), R"({"1":3,"3":2,"5":5})");
    game.server().withPlayer(aid(), [](server::Player& player) {
        EXPECT_TRUE(server::old::useDailyTry(player, 3));
        EXPECT_TRUE(server::old::useDailyTry(player, 4)) << "a stage of no limit";
    });
    EXPECT_EQ(ask("reqcode@4200")["challenge_times"]["3"].integer(), 1);
    // Six days after Monday is Sunday, which is reported as 7 and not as 0.
    game.skipTime(6 * 86400);
    EXPECT_EQ(ask("reqcode@4200")["day_of_week"].integer(), 7);
}

TEST_F(StageHubServer, TheEventMovesWithinTheStagesReachedAndTheShopSellsWhatIsLeft) {
    const Record event = ask("reqcode@4900");
    EXPECT_EQ(event["event_info"]["chapter_no"].integer(), 2);
    EXPECT_EQ(event["event_info"]["stage_no"].integer(), 2);
    EXPECT_EQ(ask("reqcode@4902")["event_info"]["stage_no"].integer(), 1) << "a retire starts the stage again";
    EXPECT_EQ(event["mission_data"].size(), 3);
    EXPECT_TRUE(refused(ask("reqcode@4903&chapter_no@4"))) << "stage 3 is the furthest reached";
    EXPECT_FALSE(refused(ask("reqcode@4903&chapter_no@3")));
    EXPECT_EQ(ask("reqcode@4900")["event_info"]["chapter_no"].integer(), 3);
    EXPECT_EQ(ask("reqcode@4900")["event_info"]["challenge"].integer(), 0) << "moving ends the challenge";

    const std::int64_t points = held(10004);
    EXPECT_TRUE(refused(ask("reqcode@4071&no@6&num@1&event_no@1"))) << "locked";
    EXPECT_TRUE(refused(ask("reqcode@4071&no@4&num@2&event_no@1"))) << "one purchase left";
    EXPECT_TRUE(refused(ask("reqcode@4071&no@1&num@1&event_no@2")));
    // Two pieces cost 200 points, 100 each, and leave one purchase. That is why the same request
    // for two is refused right after.
    const Record bought = ask("reqcode@4071&no@2&num@2&event_no@1");
    EXPECT_EQ(bought["new_times"].integer(), 1);
    EXPECT_EQ(held(10004), points - 200);
    EXPECT_TRUE(refused(ask("reqcode@4071&no@2&num@2&event_no@1")));
    EXPECT_FALSE(refused(ask("reqcode@4071&no@4&num@1&event_no@1")));
    EXPECT_EQ(held(10004), points - 400);
    // One more than the points left pay for, at 50 a piece, within the ten the goods allow.
    const std::int64_t tooMany = (points - 400) / 50 + 1;
    // Above ten the goods' own limit could cause the refusal, and the test would no longer say
    // anything about the points.
    ASSERT_LE(tooMany, 10);
    EXPECT_TRUE(refused(ask(fmt::format("reqcode@4071&no@3&num@{}&event_no@1", tooMany)))) << "the points do not pay";
    EXPECT_EQ(held(10004), points - 400);
}

} // namespace
} // namespace torva::old::battle
