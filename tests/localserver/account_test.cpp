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
    EXPECT_TRUE(logIn(uid, "PHONE-B")["error_data"]["error_code"].present());
    EXPECT_TRUE(server.ask(uid, "reqcode@100&table@app_masters&deviceCheck@PHONE-B")["inheriting"].isSet());
    EXPECT_TRUE(server.ask(uid, "reqcode@100&table@app_masters&deviceCheck@PHONE-A")["inheriting"].absent());
    EXPECT_THAT(server.account(uid).json(), testing::Not(testing::HasSubstr("PHONE-A")));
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
