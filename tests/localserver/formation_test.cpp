/*
 * Checks team requests: 800 shows a team, 801 places a hero, 802 sets positions and 813 sets the
 * auto-skill flags. A team is addressed by its number and a type, and showing one has a lasting
 * effect, because a later 813 carries no type.
 */
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class Formation : public ServerTest {
protected:
    Record ask(const std::string& request) { return server.ask(uid, "reqcode@" + request); }

    const int uid = server.makeAccount();
};

TEST_F(Formation, AutoSkillFlagsGoToTheTypeThatWasShownLast) {
    const auto firstFlag = [&](const std::string& type) {
        // Showing the team is more than a reading here: it also makes this type the one that the
        // next 813 changes.
        return ask("800&teamNo@1&teamType@" + type)["team_info"]["skill_auto"][1];
    };
    EXPECT_EQ(firstFlag("5"), 1);
    ask("813&teamNo@1&skillAuto@0/1/1/1");
    EXPECT_EQ(firstFlag("5"), 0);
    // Type 5 was shown last when the flags 0/1/1/1 arrived, so its first flag became 0 and type 1
    // keeps its 1.
    EXPECT_EQ(firstFlag("1"), 1);
}

TEST_F(Formation, AProfileShowsTheOtherPlayersTeam) {
    const int other = server.makeAccount();
    // The hero is placed in the other account's team, so slot 4 holds 103 just if the profile
    // reads that player's data and not the asker's.
    server.ask(other, "reqcode@801&teamNo@1&teamIndex@4&charaNo@103&teamType@9");
    const Record profile = ask("800&anotherUid@" + std::to_string(other) + "&teamNo@1&detail@1&teamType@9");
    EXPECT_EQ(profile["user_data"]["uid"], other);
    EXPECT_EQ(profile["team"][4]["no"], 103);
}

TEST_F(Formation, RefusesWhatNoTeamHas) {
    // The whole account is compared afterwards, so a request that is refused after a partial
    // change would be noticed.
    const Record before = server.account(uid);
    for (const char* request :
         {"800&teamNo@0&teamType@1", "800&teamNo@1&teamType@11", "800&anotherUid@9&teamNo@1&teamType@1",
          "801&teamNo@1&teamIndex@5&charaNo@101&teamType@5", "801&teamNo@1&teamIndex@1&charaNo@112&teamType@5",
          "802&teamNo@1&position@1/2/1/2/1"})
        EXPECT_NE(errorOf(ask(request)), "") << request;
    EXPECT_EQ(server.account(uid), before);
}

} // namespace
} // namespace torva::server
