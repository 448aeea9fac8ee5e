/*
 * Checks the search requests: how points are spent, recovered and refilled, which areas are open,
 * and what an encounter grants. Tests move the clock by hand and plant encounters in the player's
 * search state, so neither waiting nor chance plays a part. An encounter must be planted before
 * the request that claims it, and a successful claim uses it up.
 */
#include "localserver/player/stages.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class SearchServer : public ServerTest {
protected:
    Record ask(std::string_view request) { return server.ask(uid, request); }
    bool refuses(std::string_view request) { return !errorOf(ask(request)).empty(); }

    // Writes the encounter directly in place of the one a search step might bring, replacing any
    // that is pending. The tests claim type 1 with request 704, type 2 with 702 and type 3 with
    // 710 and then 703.
    void comeUpon(int type, int area = 1) {
        server.withPlayer(uid, [&](Player& player) {
            player.state("search").set("event", Record::map({{"lead", type}, {"area", area}}));
        });
    }

    // Not const, since some tests swap in a fresh account.
    int uid = server.makeAccount({.veteran = true});
};

TEST_F(SearchServer, PointsAreSpentComeBackAndAreRefilled) {
    for (int left = 9; left >= 0; --left)
        EXPECT_EQ(ask("reqcode@701&searchNo@1")["search_point"].integer(), left);
    EXPECT_TRUE(refuses("reqcode@701&searchNo@1"));
    // A point returns every 600 s: 1199 s bring one and 1200 s bring two. The far-off server_time
    // in the request brings no more, as the server goes by its own clock.
    now += 1199;
    EXPECT_EQ(ask("reqcode@707&server_time@9999999999")["search_point"].integer(), 1);
    now += 1;
    EXPECT_EQ(ask("reqcode@103")["search_point"].integer(), 2);

    const auto crystals = held(uid, item::freeCrystal);
    // The second press finds the points already at 10 and costs nothing, so both together take 50
    // crystals.
    for (int press = 0; press < 2; ++press)
        EXPECT_EQ(ask("reqcode@712&areaNo@1")["search_point"].integer(), 10);
    EXPECT_EQ(held(uid, item::freeCrystal), crystals - 50);
}

// Reading the clocks credits nothing, so that the client, which counts from them, asks for the points that are due.
TEST_F(SearchServer, TheClocksLeaveARecoveryDueForTheRecoveryToBring) {
    for (int left = 9; left >= 0; --left)
        (void)ask("reqcode@701&searchNo@1");
    // Two intervals of 600 s and 50 s over: two points are due, though the clocks still show 0.
    now += 1250;
    const Record clocks = ask("reqcode@706");
    EXPECT_EQ(clocks["search_point"].integer(), 0);
    const Timestamp due = clocks["search_time"].integer64() + clocks["search_time_recover"].integer64();
    EXPECT_LE(due, clocks["server_time"].integer64());
    EXPECT_EQ(ask("reqcode@103")["search_point"].integer(), 2);

    const Record recovery = ask("reqcode@707&server_time@" + std::to_string(clocks["server_time"].integer64()));
    EXPECT_EQ(recovery["search_point"].integer(), 2);
    // The recovery moves the start on by whole intervals, to 1200 s after the first step, and not
    // to the present, so the 50 s left over count towards the next point.
    EXPECT_EQ(recovery["search_time"].integer64(), due + 600);
    EXPECT_EQ(ask("reqcode@707&server_time@9999999999")["search_point"].integer(), 2);

    // A step spends a point that has come back without waiting for the recovery.
    for (int left = 1; left >= 0; --left)
        EXPECT_TRUE(ask("reqcode@701&searchNo@1")["search_point"].is(left));
    // With those 50 s, 650 s have passed since the last credited point: one is back, and the step
    // spends it at once, leaving 0.
    now += 600;
    EXPECT_TRUE(ask("reqcode@701&searchNo@1")["search_point"].is(0));
}

TEST_F(SearchServer, NoIntervalMeansNoRecovery) {
    // Zero, negative and missing intervals must all leave the points at 9 however long the wait,
    // while the paid refill still works.
    for (const std::optional<int> interval : {std::optional<int>(0), std::optional<int>(-5), std::optional<int>()}) {
        server.editData("search/rules.json", [&](Record& rules) {
            if (interval)
                rules.set("recovery_seconds", *interval);
            else
                rules.erase("recovery_seconds");
        });
        uid = server.makeAccount({.veteran = true});
        EXPECT_EQ(ask("reqcode@701&searchNo@1")["search_point"].integer(), 9);
        now += 100000;
        EXPECT_EQ(ask("reqcode@707&server_time@9999999999")["search_point"].integer(), 9);
        EXPECT_EQ(ask("reqcode@712&areaNo@1")["search_point"].integer(), 10);
    }
}

TEST_F(SearchServer, StagesOpenAreas) {
    // A new account instead of the veteran, so that only area 1 is open until stage 103 is
    // cleared.
    uid = server.makeAccount();
    EXPECT_EQ(ask("reqcode@713")["serch_info"].json(), R"({"1":1})");
    EXPECT_TRUE(refuses("reqcode@701&searchNo@2"));
    server.withPlayer(uid, [](Player& player) { markCleared(player, 103); });
    EXPECT_FALSE(refuses("reqcode@701&searchNo@2"));
}

TEST_F(SearchServer, OnlyWhatWasComeUponIsGrantedAndOnce) {
    const std::string find = "reqcode@704&itemNo@10040&areaNo@1&itemNum@";
    EXPECT_TRUE(refuses(find + "2"));
    comeUpon(1);
    // A wrong amount, or a claim meant for another type of encounter, is refused without using up
    // this one: the right claim still succeeds afterwards, once.
    for (const std::string& wrong :
         {find + "999", std::string("reqcode@710"), std::string("reqcode@702&setFairy@2001&areaNo@1")})
        EXPECT_TRUE(refuses(wrong)) << wrong;
    EXPECT_FALSE(refuses(find + "2"));
    EXPECT_TRUE(refuses(find + "2"));

    comeUpon(3);
    const std::string kill = "reqcode@703&searchNo@1&tapCount@9";
    // The kill counts only after request 710 has started the fight.
    EXPECT_TRUE(refuses(kill));
    EXPECT_FALSE(refuses("reqcode@710"));
    EXPECT_FALSE(refuses(kill));
    EXPECT_TRUE(refuses(kill));
}

TEST_F(SearchServer, ABoosterWithoutRoomComesAsAnItem) {
    server.withPlayer(uid, [](Player& player) { player.document().set("fairy_max", 1); });
    Record reply;
    for (int analysis = 0; analysis < 2; ++analysis) {
        // Planted anew each time, because the analysis before used it up. Only the last reply is
        // checked, when the limit of one leaves no room and item 10034 is given instead.
        comeUpon(2);
        reply = ask("reqcode@702&setFairy@2001&areaNo@1");
    }
    EXPECT_TRUE(reply["getflag"].is(1));
    EXPECT_TRUE(reply["getFairys"].absent());
    EXPECT_TRUE(reply["getItem"]["no"].is(10034));
}

} // namespace
} // namespace torva::server
