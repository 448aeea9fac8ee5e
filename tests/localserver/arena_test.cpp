/*
 * Drives the arena through text requests to a local server: the lobby is read with 1800, a match
 * is opened with 607 and closed with 608, and 1803 refills attempts. The order matters, since a
 * result is accepted just while a match is open. The tests compare holdings and the lobby's
 * figures before and after, and move the shared clock `now` forward to end a season.
 */
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class ArenaServer : public ServerTest {
protected:
    Record lobby(int grade = 1) { return server.ask(uid, "reqcode@1800&arenaType@" + std::to_string(grade)); }
    Record start() { return server.ask(uid, "reqcode@607&teamNo@1&arenaType@1"); }
    Record finish(const std::string& result) {
        return server.ask(uid, "reqcode@608&result@" + result + "&arenaType@1");
    }
    Record refill() { return server.ask(uid, "reqcode@1803&arenaType@1"); }
    // Erases the account's stored arena state, so that a test can begin below the career with
    // which a veteran account is made.
    void forgetCareer() {
        server.editAccount(uid, [](Record& document) { document["features"].erase("arena"); });
    }

    // Not const, because the last test puts another account in its place after editing the rivals.
    int uid = server.makeAccount({.veteran = true});
};

// Plays one win and one loss. The sums cover both: 20 coins, 2 medals, and the win's points plus 5
// for the loss. A second result for the closed match must be refused, or the win would pay twice.
TEST_F(ArenaServer, AMatchTakesAnAttemptAndPaysOnce) {
    const int rate = lobby()["arena_user"]["rate"].integer();
    const auto coins = held(uid, item::arenaCoin);
    const auto medals = held(uid, 11006);
    const Record match = start();
    EXPECT_EQ(match["stage_data"]["wave_info"][1].size(), 4);
    const int points = finish("win")["addRate"].integer();
    EXPECT_GE(points, 10);
    EXPECT_NE(errorOf(finish("win")), "");
    start();
    finish("lose");
    EXPECT_EQ(held(uid, item::arenaCoin), coins + 20);
    EXPECT_EQ(held(uid, 11006), medals + 2);

    const Record after = lobby();
    EXPECT_EQ(after["arena_user"]["rate"].integer(), rate + points + 5);
    EXPECT_EQ(after["arena_user"]["challenge_times"].integer(), 1);
    // Lists are numbered from 1 and the log begins with the newest match, so entry 2 is the first
    // of the two played here.
    EXPECT_EQ(after["arena_log"][2]["vs_user_name"], match["vs_user_data"]["name"]);
    // Grade 2 still has its 3 attempts after two were spent in grade 1: the grades count
    // separately.
    EXPECT_EQ(lobby(2)["arena_user"]["challenge_times"].integer(), 3);
}

TEST_F(ArenaServer, ARefillIsChargedOnlyWhenNoAttemptIsLeft) {
    const auto crystals = held(uid, item::freeCrystal);
    // With attempts left, this refill must cost nothing. The 100 crystals missing at the end are
    // the price of the later refill alone.
    refill();
    // No match is finished here, so the test also shows that starting one is what uses the
    // attempt.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(errorOf(start()), "");
    EXPECT_EQ(errorOf(start()), "挑戦回数が足りません");
    EXPECT_EQ(refill()["count"].integer(), 3);
    EXPECT_EQ(held(uid, item::freeCrystal), crystals - 100);
}

TEST_F(ArenaServer, PromotionsPayOnceAndOpenTheAdvancedGrade) {
    forgetCareer();
    EXPECT_NE(errorOf(lobby(2)), "");
    // The career starts from nothing and 30 wins carry it past a promotion. Refilling before each
    // match keeps the loop from running out of attempts.
    for (int i = 0; i < 30; ++i) {
        refill();
        start();
        finish("win");
    }
    // The reply is kept because the lobby announces a promotion once: asked again below, it has no
    // new items and no batch.
    const Record promoted = lobby();
    EXPECT_FALSE(promoted["new_fairys"].empty());
    EXPECT_FALSE(promoted["new_items"].empty());
    EXPECT_TRUE(promoted["arena_batch"].isSet());
    EXPECT_EQ(errorOf(lobby(2)), "");
    EXPECT_TRUE(lobby()["new_items"].empty());
    EXPECT_FALSE(lobby()["arena_batch"].isSet());
}

TEST_F(ArenaServer, AnEndedSeasonIsPaidOnceAndBecomesThePreviousOne) {
    const auto presents = [this] {
        std::size_t count = 0;
        server.withPlayer(uid, [&](Player& player) { count = waitingPresents(player).size(); });
        return count;
    };
    const Record before = lobby()["arena_user"];
    const auto waiting = presents();
    // Fourteen days are enough to pass the end of a season, whenever within it the account began.
    now += 14 * secondsPerDay;
    // The lobby is asked twice after the jump, so a season paid on each visit would leave more
    // than the 2 expected presents.
    lobby();
    const Record after = lobby()["arena_user"];
    EXPECT_EQ(presents(), waiting + 2);
    EXPECT_EQ(after["rate"].integer(), 0);
    EXPECT_EQ(after["old_rate"], before["rate"]);
    EXPECT_EQ(after["old_ranking"], before["ranking"]);
}

TEST_F(ArenaServer, ADefeatedDefenderLosesPoints) {
    const int defender = server.makeAccount({.veteran = true, .name = "守り手"});
    // This is the attacker's rate, yet it is compared with the defender's below. That works
    // because both are fresh veteran accounts that begin with the same rate.
    const int rate = lobby()["arena_user"]["rate"].integer();
    // Opponents are drawn, so matches are started until the named defender comes up, at most 40
    // times. The start in the condition leaves that match open for the result that follows.
    for (int i = 0; i < 40 && !start()["vs_user_data"]["name"].is("守り手"); ++i)
        refill();
    finish("win");
    const Record seen = server.ask(defender, "reqcode@1800&arenaType@1");
    EXPECT_EQ(seen["arena_user"]["rate"].integer(), rate - 5);
    EXPECT_TRUE(seen["arena_log"][1]["win"].is(0));
}

TEST_F(ArenaServer, AVeteranWithoutRivalsStartsWithNoBattles) {
    server.editData("arena/rivals.json", [](Record& rivals) {
        // Removes from the end: with numbering from 1, the size is the last entry's number. The
        // data must be edited before the account is made, as a veteran's battle log is filled when
        // it is created.
        while (!rivals.empty())
            rivals.erase(std::int64_t{rivals.size()});
    });
    uid = server.makeAccount({.veteran = true});
    EXPECT_EQ(lobby()["arena_log"].size(), 0);
}

} // namespace
} // namespace torva::server
