#include "localserver/account/login.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class Account : public ServerTest {
protected:
    Record logIn(int uid, const std::string& device) { return server.ask(uid, "reqcode@102&oudid@" + device); }
};

TEST_F(Account, BelongsToItsDevice) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    now += 600;
    EXPECT_EQ(logIn(uid, "PHONE-A")["nonLoginHoutiMin"].integer(), 10);
    EXPECT_EQ(logIn(-1, "PHONE-A")["uid"].integer(), uid);
    EXPECT_NE(logIn(-1, "PHONE-B")["uid"].integer(), uid);
    EXPECT_NE(logIn(uid, "PHONE-B")["uid"].integer(), uid);
    EXPECT_TRUE(server.ask(uid, "reqcode@100&table@app_masters&deviceCheck@PHONE-A")["inheriting"].absent());
    EXPECT_THAT(server.account(uid).json(), testing::Not(testing::HasSubstr("PHONE-A")));
}

/// A unit's name comes in the player's language where the master holds its Traditional Chinese form.
TEST_F(Account, MastersComeInThePlayersLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    const auto unit = [&](std::string_view language) {
        return server.ask(uid,
                          "reqcode@100&table@chara_master&language@" + std::string(language))["db"]["chara_master"];
    };
    const auto named = [](const Record& table, int no) {
        for (const Record& row : table.values())
            if (row["no"].is(no)) return row;
        return Record();
    };
    EXPECT_EQ(named(unit("tw"), 102)["name"].text(), "鐵山岩音");
    EXPECT_EQ(named(unit("jp"), 102)["name"].text(), "鉄山イワネ");
    EXPECT_THAT(unit("tw").json(), testing::Not(testing::HasSubstr("name_tw")));
    EXPECT_THAT(unit("jp").json(), testing::Not(testing::HasSubstr("name_tw")));
    EXPECT_EQ(named(unit("jp"), 102)["name"].text(), "鉄山イワネ") << "a Chinese answer changes no other";
}

/// The names that the server gives of its own, the team types' and the difficulties', are the player's language's.
TEST_F(Account, TheServersOwnNamesComeInThePlayersLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    struct Case {
        const char* request;
        const char* field;
        int entry;
        const char* japanese;
        const char* chinese;
    };
    const Case cases[] = {{"reqcode@800&teamNo@1&teamType@1", "team_name", 1, "クエスト", "任務"},
                          {"reqcode@800&teamNo@1&teamType@1", "team_list", 9, "アリーナ防衛", "競技場防守"},
                          {"reqcode@400", "diff_name", 1, "ノーマル", "普通"},
                          {"reqcode@400", "diff_name", 2, "ハード", "困難"}};
    for (const Case& name : cases) {
        const auto answer = [&](std::string_view language) {
            const Record entry = server.ask(uid, fmt::format("{}&language@{}", name.request, language))[name.field];
            return entry[name.entry]["name"].orElse(entry[name.entry]).text();
        };
        EXPECT_EQ(answer("jp"), name.japanese) << name.request;
        EXPECT_EQ(answer("tw"), name.chinese) << name.request;
    }
}

/// A number file that names another device's account, of either generation, leads to the device's own account, or
/// says what is wrong when the device has none; never to the other device's account.
TEST_F(Account, ANumberOfAnotherDevicesAccountFindsTheDevicesOwnOrSaysSo) {
    for (const auto& [login, phone] : {std::pair{"reqcode@102", "LIVE"}, std::pair{"reqcode@2000&os@1", "EARLIER"}}) {
        SCOPED_TRACE(login);
        const auto logIn = [&](int uid, const std::string& device) {
            return server.ask(uid, std::string(login) + "&oudid@" + device);
        };
        const std::string a = std::string(phone) + "-A";
        const std::string b = std::string(phone) + "-B";
        const int first = logIn(-1, a)["uid"].integer();
        const int second = logIn(-1, b)["uid"].integer();
        ASSERT_NE(first, second);
        EXPECT_EQ(logIn(first, b)["uid"].integer(), second);

        const Record stranger = logIn(first, std::string(phone) + "-C");
        EXPECT_EQ(stranger["error_data"]["error_code"].integer(), foreignNumberCode);
        EXPECT_EQ(errorOf(stranger), "保存されているアカウントはこの端末のものではありません");
        EXPECT_TRUE(stranger["uid"].absent());
        EXPECT_EQ(logIn(first, a)["uid"].integer(), first) << "the account stays with its device";
        EXPECT_TRUE(
            server.ask(first, "reqcode@100&table@app_masters&deviceCheck@" + std::string(phone) + "-C")["inheriting"]
                .absent())
            << "no account of this device has moved away";
    }
}

TEST_F(Account, NamesAreJudgedAndTheTutorialOnlyAdvances) {
    const int uid = server.makeAccount({.tutorialState = 0});
    for (const std::string name : {"", " 　", "あいうえおかきくけ", "a\nb"})
        EXPECT_NE(errorOf(server.ask(uid, "reqcode@200&name@" + name)), "") << name;
    server.ask(uid, "reqcode@200&name@あいうえおかきく");
    server.ask(uid, "reqcode@305&tutorialState@20");
    server.ask(uid, "reqcode@305&tutorialState@10");
    const Record user = server.ask(uid, "reqcode@103");
    EXPECT_EQ(user["name"].text(), "あいうえおかきく");
    EXPECT_EQ(user["tutorialState"].integer(), 20);
}

TEST_F(Account, ABannedPlayerLearnsOfItAndNothingMore) {
    const int uid = server.makeAccount();
    server.editAccount(uid, [](Record& document) { document.set("ban", 1); });
    EXPECT_TRUE(server.ask(uid, "reqcode@103")["ban"].is(1));
    EXPECT_NE(errorOf(server.ask(uid, "reqcode@200&name@a")), "");
}

TEST_F(Account, TheVeteranWaitsForANewDeviceAndOwnsEverything) {
    const int uid = server.makeAccount({.veteran = true});
    EXPECT_EQ(logIn(-1, "PHONE")["uid"].integer(), uid);
    const Record user = server.ask(uid, "reqcode@103");
    EXPECT_GT(user["level"].integer(), user["review_open_level"].integer());
    for (const Record& all : {user["charas"], user["chara_players"], user["fairys"], user["bag"]["gem"]})
        EXPECT_GE(all.size(), 12);
    server.withPlayer(uid, [](Player& player) {
        const Record team = battleTeam(player, loadTeam(player, TeamType::ArenaDefence));
        ASSERT_EQ(team.size(), 4);
        for (const Record& unit : team.values()) {
            EXPECT_EQ(unit["equip"].size(), equipSlots);
            EXPECT_TRUE(unit["fairy"]["fid"].present() && unit["active_skill_data"][1]["charge_time"].present());
        }
    });
}

} // namespace
} // namespace torva::server
