/*
 * Checks unions with three accounts: a master who founds one, a member who joins it and an
 * outsider. The tests cover who may do what, leaving, raids, matches between unions and donations.
 * State is shared by all members, so one account often acts and another looks. Moving `now`
 * forward lets waits, matches and weeks run out.
 */
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class GuildServer : public ServerTest {
protected:
    // The founding request goes straight to the server, as the union's number is known only from
    // its reply. With `apply@0` the member is taken in at once, without the master's approval.
    GuildServer() {
        gid = server.ask(master, "reqcode@1701&name@白銀&icon@1&style@1&apply@0&comment@")["gid"].integer();
        ask(member, "1703&cancel@0");
    }

    /// With the guild's number.
    Record ask(int uid, const std::string& request) {
        return server.ask(uid, fmt::format("reqcode@{}&gid@{}", request, gid));
    }
    // True when the request was carried out, which a reply shows with code 0.
    bool may(int uid, const std::string& request) { return ask(uid, request)["code"].is(0); }
    Record guild() { return ask(master, "1700")["guild_data"]; }

    // Adds up the quantities of one item over the presents still in the box, so rewards can be
    // checked before they are collected.
    std::int64_t waiting(int uid, int no) {
        std::int64_t count = 0;
        server.withPlayer(uid, [&](Player& player) {
            for (const Record& present : waitingPresents(player))
                if (present["no"].is(no)) count += present["qty"].integer();
        });
        return count;
    }

    const int master = server.makeAccount({.veteran = true});
    const int member = server.makeAccount({.veteran = true});
    const int outsider = server.makeAccount({.veteran = true});
    int gid = 0;
};

TEST_F(GuildServer, OfficesAreChecked) {
    const std::string target = std::to_string(master);
    for (const std::string request : {"1707&name@乗っ取り", "1716&notice@x", "1725&buffNo@1", "1709&difficult@6001"})
        EXPECT_EQ(errorOf(ask(member, request)), "権限がありません") << request;
    // These aim at the master, so a member could otherwise expel, replace or dismiss the head of
    // the union.
    for (const std::string key : {"1715&exileUid@", "1723&changeUid@", "1714&dismissUid@", "1705&applyUid@"})
        EXPECT_FALSE(may(member, key + target)) << key;
    for (const std::string request : {"1706", "1708", "1717", "603&teamNo@1", "605&teamNo@1"})
        EXPECT_EQ(errorOf(ask(outsider, request)), "ユニオンに所属していません") << request;
    // The outsider never applied, so even the master can't accept them.
    EXPECT_FALSE(may(master, "1704&applyUid@" + std::to_string(outsider)));

    // An appointed member may start a raid but still can't expel the master.
    EXPECT_TRUE(may(master, "1712&appointUid@" + std::to_string(member)));
    EXPECT_TRUE(may(member, "1709&difficult@6001"));
    EXPECT_FALSE(may(member, "1715&exileUid@" + target));
}

TEST_F(GuildServer, AMasterWhoLeavesIsFollowedAndWaitsADay) {
    EXPECT_TRUE(may(master, "1714&dismissUid@" + std::to_string(master)));
    // The remaining member has moved up to post 1, the master's. The union must not be left
    // without one.
    EXPECT_EQ(ask(member, "1700")["guild_user"]["user_post"].integer(), 1);
    EXPECT_TRUE(server.ask(master, "reqcode@307")["chat_data_guild"].absent());
    EXPECT_FALSE(may(master, "1703&cancel@0"));

    // The last member leaves too. A day later the former master may found a union again, under the
    // same name.
    EXPECT_TRUE(may(member, "1714&dismissUid@" + std::to_string(member)));
    EXPECT_FALSE(may(outsider, "1720"));
    now += secondsPerDay;
    EXPECT_TRUE(may(master, "1701&name@白銀"));
}

TEST_F(GuildServer, ASampleGuildAnswersAnApplicationAndKeepsARaidOpen) {
    // Uses `server.ask` directly, because the helper would add the number of the test's own union.
    EXPECT_TRUE(server.ask(outsider, "reqcode@1703&gid@1&cancel@0")["apply"].isSet());
    EXPECT_EQ(server.ask(outsider, "reqcode@1702&apply@1")["guild_list"].size(), 1);
    // The sample union answers applications after a while. Two days later the outsider belongs to
    // it and finds a raid open.
    now += 2 * secondsPerDay;
    const Record reply = server.ask(outsider, "reqcode@1700");
    EXPECT_TRUE(reply["guild_data"]["gid"].is(1) && reply["guild_data"]["raid_battle"].isSet());
    EXPECT_TRUE(reply["guild_list"].empty());
}

TEST_F(GuildServer, MembersWearOneBossDownAndALateResultSparesTheNext) {
    server.withPlayer(master, [](Player& player) {
        // The grant and the charge cancel out in the holding, so what remains is that stamina was
        // spent. The union's `total_stamina` is expected back at 0 once the second raid starts.
        player.grant(item::stamina, 400);
        (void)player.charge(item::stamina, 400);
    });
    ASSERT_TRUE(may(master, "1709&difficult@6001"));
    const auto hp = [](const Record& start) { return start["team_data"][1]["status"]["hp"].number(); };
    // Read before the buff is bought, to compare with the same team's hit points after it.
    const double plainHp = hp(ask(member, "603&teamNo@1"));
    ask(member, "604&damage@45000");

    ASSERT_TRUE(may(master, "1725&buffNo@1"));
    const Record start = ask(member, "603&teamNo@1");
    // The boss has 60000 hit points, and 45000 damage leaves 15000 for the next start by anyone in
    // the union.
    EXPECT_EQ(start["stage_data"]["wave_info"][1][1]["status"]["hp"].integer(), 15000);
    EXPECT_GT(hp(start), plainHp);
    ask(master, "603&teamNo@1");
    ask(master, "604&damage@99999");
    // The master struck the last blow, yet the member who took part is rewarded too.
    EXPECT_EQ(waiting(member, item::raidCoin), 100);

    ASSERT_TRUE(may(master, "1709&difficult@6001"));
    EXPECT_EQ(guild()["total_stamina"].integer(), 0);
    // This result belongs to the battle that the member began against the first boss. The second
    // boss must keep its full 60000.
    ask(member, "604&damage@5000");
    const Record raid = ask(member, "1700&raid_info@1");
    EXPECT_EQ(raid["stage_data"]["monster_master"]["hp"].integer(), 60000);
    // The master sent 99999, but only the 15000 left to the boss count, which puts the master
    // second behind the member's 45000.
    EXPECT_EQ(raid["old_ranking"][2]["old_total_damage"].integer(), 15000);
    // A member gets two battles in a raid. The two fought against the first boss don't count here.
    EXPECT_TRUE(may(member, "603&teamNo@1") && may(member, "603&teamNo@1"));
    EXPECT_FALSE(may(member, "603&teamNo@1"));
}

/// What an officer reading Chinese starts and a member reading it wins is kept for all: the union's log in the words
/// that it is written in, and each member's reward named in the language in which that member reads the box.
TEST_F(GuildServer, ARaidStartedAndWonInChineseIsLoggedAndRewardedForEveryReader) {
    // The upper raid, whose label Chinese writes otherwise, open to this new union.
    server.editMaster("battle_stage", [](Record& rows) { rows.child("6003").set("guild_level", 1); });
    ASSERT_TRUE(may(master, "1709&difficult@6003&language@tw"));
    ask(member, "603&teamNo@1&language@tw");
    ask(member, "604&damage@999999&language@tw");
    const std::vector<Record> log = ask(master, "1700")["guild_sys_message"].values();
    // Guards the index below: `size()` is unsigned, so taking 2 from a shorter log would wrap
    // round.
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2]["text"].text(), "拠点防衛戦上級が始まりました。");
    EXPECT_EQ(log.back()["text"].text(), "拠点防衛戦上級のボスを撃破しました！");
    // Reads the master's box anew in the given language and takes the last present's title, so the
    // title must be worded at reading time and not when the raid was won.
    const auto rewardTitle = [this](const char* language) {
        return server.ask(master, fmt::format("reqcode@2004&language@{}", language))["present"]
            .values()
            .back()["title"]
            .text();
    };
    EXPECT_EQ(rewardTitle("jp"), "拠点防衛戦の撃破報酬");
    EXPECT_EQ(rewardTitle("tw"), "據點防衛戰擊破獎勵");
}

TEST_F(GuildServer, AMatchIsSettledOnceAndAWeekEndsInItsRewards) {
    const int stake = ask(master, "1717")["up_rate"].integer();
    ASSERT_TRUE(may(master, "605&teamNo@1"));
    ask(master, "606&damage@500000");
    // After 11 hours the match is over and no battle can be started. The stake read beforehand is
    // added to the rating of 1000 once, and reading again later adds nothing.
    now += 11 * secondsPerHour;
    EXPECT_FALSE(may(master, "605&teamNo@1"));
    EXPECT_EQ(guild()["rate"].integer(), 1000 + stake);
    now += secondsPerDay;
    EXPECT_EQ(guild()["gvg_damage"].integer(), 0);
    EXPECT_EQ(waiting(member, item::gvgCoin), 200);

    // The week is over: the rating moves to `old_rate`, and 100 more coins join the 200 from the
    // match.
    now += 6 * secondsPerDay;
    EXPECT_EQ(guild()["old_rate"].integer(), 1000 + stake);
    EXPECT_EQ(waiting(member, item::gvgCoin), 300);
}

TEST_F(GuildServer, ADonationThatCannotBeMetTakesNothing) {
    const auto coins = held(member, item::coin);
    // The member holds 10 of item 60001. Offering 5 and 6 of it in one request passes line by line
    // but asks for 11, so repeated entries must be summed. Negative amounts, an item that is no
    // material and an unknown type are refused as well.
    for (const std::string offer : {"1/1&type@1", "1&type@2", "60001,5/60001,6&type@3", "60001,-1&type@3",
                                    "10000,1&type@3", "101&type@4", "-5&type@4", "1&type@5"})
        EXPECT_FALSE(may(member, "1719&material@" + offer)) << offer;
    EXPECT_EQ(held(member, 60001), 10);
    EXPECT_EQ(held(member, item::coin), coins);

    EXPECT_TRUE(may(member, "1719&material@1&type@1"));
    // 100 is accepted where 101 was refused above. The two accepted donations cost 10000 coins
    // together.
    EXPECT_EQ(ask(member, "1719&material@100&type@4")["level_data"]["level"].integer(), 2);
    EXPECT_EQ(held(member, item::coin), coins - 10000);
}

} // namespace
} // namespace torva::server
