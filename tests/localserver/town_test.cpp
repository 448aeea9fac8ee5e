/*
 * Plays the town's timed work on an in-memory server: teams sent out and paid on return, bonus
 * rates claimed, and stamina harvested as it grows. The helpers return whole replies, from which
 * errorOf takes the refusal, empty on success. Moving now replaces waiting.
 */
#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

class TownServer : public ServerTest {
protected:
    Record start(int index, std::string_view team, int teamNo) {
        return server.ask(uid,
                          fmt::format("reqcode@1402&team_pid@{}&index@{}&team_no@{}&percent@0", team, index, teamNo));
    }
    Record collect(int index) { return server.ask(uid, fmt::format("reqcode@1403&index@{}", index)); }
    Record harvest(int amount) { return server.ask(uid, fmt::format("reqcode@1304&gen@1&prod@{}", amount)); }

    int uid = server.makeAccount({.veteran = true});
    // The members stored as team 1 of a veteran account; a start must give this list and that
    // number together.
    static constexpr const char* firstTeam = "102,110,105,103";
};

TEST_F(TownServer, TheOfficeHoldsATeamUntilItReturns) {
    EXPECT_TRUE(server.ask(uid, "reqcode@1400")["common_delegation_info"][1]["state"].is(1));
    EXPECT_NE(errorOf(start(1, "102,110,105", 1)), ""); // Not the team that is stored under that number.
    EXPECT_EQ(errorOf(start(1, firstTeam, 1)), "");
    EXPECT_EQ(errorOf(start(2, firstTeam, 1)), "派遣中です");
    EXPECT_EQ(errorOf(collect(1)), "派遣はまだ完了していません");

    const Record away = server.ask(uid, "reqcode@1400")["common_delegation_info"][1];
    EXPECT_TRUE(away["state"].is(2) && away["team_no"].is(1) && away["last_time"].is(1800));
    const auto coins = held(uid, item::coin);
    // Exactly the 1800 seconds that last_time gave: a trip is complete at its last second, not one
    // later.
    now += 1800;
    EXPECT_EQ(errorOf(collect(1)), "");
    EXPECT_EQ(held(uid, item::coin), coins + 800);
    EXPECT_NE(errorOf(collect(1)), "");
    EXPECT_EQ(errorOf(start(2, firstTeam, 1)), "");
}

TEST_F(TownServer, ABonusRateCountsOnlyAsFarAsTheTeamEarnsIt) {
    const auto claimedRate = [this](const char* features) {
        return server.account(uid)["features"][features]["trips"][1]["percent"].number();
    };
    server.ask(uid, "reqcode@4220");
    // One partner meets none of the first mission's conditions, which ask for two or more.
    EXPECT_EQ(errorOf(server.ask(uid, "reqcode@4224&team_pid@12,-1,-1,-1,-1,-1&index@1&percent@100")), "");
    // The claim of 100 was accepted without an error, so only the stored rate shows that it was
    // cut to 0.
    EXPECT_EQ(claimedRate("partner_dispatch"), 0);

    EXPECT_EQ(errorOf(server.ask(uid, fmt::format("reqcode@1402&team_pid@{}&index@1&team_no@1&percent@1", firstTeam))),
              "");
    EXPECT_EQ(claimedRate("dispatch_office"), 1);
}

TEST_F(TownServer, AHarvestTakesNoMoreThanHasGrown) {
    const auto stamina = held(uid, item::stamina);
    const Record first = harvest(1000);
    EXPECT_EQ(errorOf(first), "");
    // Asking for 1000 yields the 90 that had grown, and the harvest restarts the growth from the
    // present time, so even 1 more is refused.
    EXPECT_EQ(held(uid, item::stamina), stamina + 90);
    EXPECT_EQ(first["last_get_time"], first["server_cur_point_time"]);
    EXPECT_NE(errorOf(harvest(1)), "");
    now += 3600;
    EXPECT_EQ(errorOf(harvest(1000)), "");
    // One hour grew 20 more: 90 + 20 = 110.
    EXPECT_EQ(held(uid, item::stamina), stamina + 110);
}

} // namespace
} // namespace torva::server
