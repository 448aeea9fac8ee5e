/*
 * Plays the union part of the server as several accounts would, by sending request strings and
 * reading the replies. A test founds a union with 4659, reads its gid from 4651, lets others in
 * with 4655, and then acts on the shared state through boards, shop, missions, rankings or
 * construction. Each step builds on what the earlier ones left on the server, so the order of
 * requests within a test matters. An empty errorOf means that a request was accepted, and moving
 * now forward stands for the passing of time.
 */
#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

// Helpers for tests with more than one account. The two lookups take whole replies, of 4663 and
// 4661, and search the list inside.
class EarlierUnions : public ServerTest {
protected:
    // Adds 1000 of item 10002, the crystals in which the founding of a union is charged, so that
    // the account can found one at once.
    int earlier(std::string name) {
        const int uid = server.makeAccount({.veteran = true, .name = std::move(name), .earlier = true});
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // so do not compile in a function that returns int.
        EXPECT_TRUE(server.withPlayer(uid, [](Player& player) { (void)player.grant(10002, 1000); }));
        return uid;
    }
    Record ask(int uid, const std::string& request) { return server.ask(uid, request); }
    static bool applied(const Record& applicants, int uid) {
        for (const Record& applicant : applicants["guild_apply_list"].values())
            if (applicant["uid"].is(uid)) return true;
        return false;
    }
    // The post is 1 for the leader, 2 for an appointed member and 0 for a plain one. One who is
    // not in the list gives -1, so that an expelled member is told apart from a deposed one.
    static int postOf(const Record& members, int uid) {
        for (const Record& member : members["guild_member_list"].values())
            if (member["uid"].is(uid)) return member["user_post"].integer();
        return -1;
    }
};

TEST_F(EarlierUnions, ASecondAccountFindsJoinsIsAppointedDeposedAndExpelled) {
    const int leader = earlier("リーダー");
    const int second = earlier("セカンド");
    // With check@1 the union takes members by approval: 4655 then answers check 1 and leaves the
    // applicant outside until the leader accepts with 4676.
    const Record founded = ask(leader, "reqcode@4659&guild_name@鉄の輪&icon@2&check@1&comment@ようこそ&style@3");
    ASSERT_EQ(errorOf(founded), "");
    const Record mine = ask(leader, "reqcode@4651");
    const int gid = mine["guild_info"]["gid"].integer();
    EXPECT_EQ(mine["guild_info"]["user_post"].integer(), 1);
    EXPECT_EQ(mine["guild_info"]["style"].integer(), 3);

    const Record found = ask(second, "reqcode@4657&search_text@" + std::to_string(gid));
    EXPECT_EQ(found["guild"]["name"], "鉄の輪");
    EXPECT_EQ(found["guild"]["check"].integer(), 1);
    EXPECT_EQ(ask(second, "reqcode@4655&apply_gid@" + std::to_string(gid))["check"].integer(), 1);
    EXPECT_EQ(ask(second, "reqcode@4651")["guild_info"]["gid"].integer(), 0) << "an application is no membership";
    EXPECT_TRUE(applied(ask(leader, "reqcode@4663"), second));
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4676&apply_uid@" + std::to_string(second))), "");
    EXPECT_EQ(ask(second, "reqcode@4651")["guild_info"]["gid"].integer(), gid);

    const std::string secondUid = std::to_string(second);
    // Asked before the appointment, while the second account still holds post 0.
    EXPECT_NE(errorOf(ask(second, "reqcode@4667&fired_uid@" + std::to_string(leader))), "") << "members expel nobody";
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4665&appoint_uid@" + secondUid)), "");
    Record members = ask(leader, "reqcode@4661");
    EXPECT_EQ(postOf(members, second), 2);
    EXPECT_EQ(members["sub_post_count"].integer(), 1);
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4669&depose_uid@" + secondUid)), "");
    EXPECT_EQ(postOf(ask(leader, "reqcode@4661"), second), 0);
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4667&fired_uid@" + secondUid)), "");
    // Deposing left post 0 above; expelling takes the row out of the list, hence -1.
    EXPECT_EQ(postOf(ask(leader, "reqcode@4661"), second), -1);
    EXPECT_EQ(ask(second, "reqcode@4651")["guild_info"]["gid"].integer(), 0);
}

/// What a member writes goes to every member: no control character or direction mark, nothing past the limits.
/// The chat's user card shows the union that its author is in, and an application made from it reaches that union.
TEST_F(EarlierUnions, AChatCardShowsTheAuthorsUnionWhichAnApplicationFromItReaches) {
    const int leader = earlier("リーダー");
    const int viewer = earlier("ビューア");
    (void)ask(leader, "reqcode@4659&guild_name@鉄の輪&icon@2&check@1&comment@ようこそ&style@3");
    const int gid = ask(leader, "reqcode@4651")["guild_info"]["gid"].integer();
    // A gid of 0 means no union, so without this stop a failed founding would let the comparison
    // of the card's gid pass on 0 == 0.
    ASSERT_GT(gid, 0);
    // The viewer does the asking each time, so the reply's own gid is the viewer's union, while
    // user_info.guildData describes the union of the author shown.
    const auto card = [&](int uid) { return ask(viewer, "reqcode@4704&show_uid@" + std::to_string(uid)); };
    const Record leaders = card(leader)["user_info"]["guildData"];
    EXPECT_EQ(leaders["gid"].integer(), gid);
    EXPECT_EQ(leaders["name"].text(), "鉄の輪");
    EXPECT_EQ(leaders["join_check"].integer(), 1);
    EXPECT_EQ(leaders["is_apply"].integer(), 0);
    EXPECT_EQ(card(leader)["gid"].integer(), 0) << "the viewer is in no union";
    EXPECT_EQ(ask(viewer, "reqcode@4655&apply_gid@" + std::to_string(gid))["check"].integer(), 1);
    // The mark depends on who looks: it was 0 on the same card before the viewer applied.
    EXPECT_EQ(card(leader)["user_info"]["guildData"]["is_apply"].integer(), 1);
    EXPECT_TRUE(applied(ask(leader, "reqcode@4663"), viewer));

    // A sample author's union is one of the sample unions, which takes a member at once.
    const Record sample = card(900002)["user_info"]["guildData"];
    // The gid read from this card goes into the next request, so the test stops here if the author
    // has no union data.
    ASSERT_TRUE(sample.isMap());
    // A check of 0 means joined at once, although the viewer's application to the first union is
    // still open.
    EXPECT_EQ(ask(viewer, "reqcode@4655&apply_gid@" + sample["gid"].text())["check"].integer(), 0);
    EXPECT_EQ(ask(viewer, "reqcode@4651")["guild_info"]["name"].text(), sample["name"].text());
    EXPECT_EQ(card(900002)["gid"].integer(), sample["gid"].integer()) << "the viewer's own union";
    // The field is missing altogether for such an author, rather than filled with a gid of 0.
    EXPECT_FALSE(card(900003)["user_info"]["guildData"].present()) << "an author in no union";
}

TEST_F(EarlierUnions, TextsKeepToTheirLimitsAndHoldNothingThatChangesHowTheyShow) {
    const int leader = earlier("リーダー");
    // One character over the limit of 100, which the second text below just meets.
    const std::string tooLong(101, 'a');
    // The text with a NUL is given its length, 3 + 1 + 3 = 7 bytes in UTF-8, since a string made
    // from the bare literal would end at the NUL.
    const struct {
        std::string text;
        bool fine;
    } texts[] = {{"よろしく\nね", true},
                 {std::string(100, 'a'), true},
                 {"1\n2\n3\n4", true},
                 {tooLong, false},
                 {"1\n2\n3\n4\n5", false},
                 {"鐘\a", false},
                 {"\x1b[31m赤", false},
                 {"逆\u202Eさま", false},
                 {std::string("零\0字", 7), false},
                 {std::string(30000, 'x'), false}};
    ASSERT_NE(errorOf(ask(leader, "reqcode@4659&guild_name@" + tooLong + "&icon@0&check@0&comment@&style@2")), "");
    // A name is held to stricter rules than a comment: it may hold no line feed, and the last of
    // these is refused at fourteen characters, while twelve pass below.
    for (const char* name : {"鐘\a", "逆\u202Eさま", "改\n行", "十三文字のユニオンの名前です"})
        EXPECT_NE(errorOf(ask(leader, fmt::format("reqcode@4659&guild_name@{}&icon@0&check@0&comment@&style@2", name))),
                  "")
            << name;
    for (const auto& [text, fine] : texts) {
        // A fine comment would found the union here and now, and the refusals after it would no
        // longer speak for their texts.
        if (fine) continue;
        EXPECT_NE(errorOf(ask(leader, "reqcode@4659&guild_name@輪&icon@0&check@0&comment@" + text + "&style@2")), "")
            << "comment " << text.substr(0, 20);
    }
    // Founds the union at last, with a name of exactly twelve characters. The messages, notices
    // and settings of the next loop need a union to act on.
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4659&guild_name@十二文字のユニオンの名前&icon@0&check@0&comment@&style@2")),
              "");
    for (const auto& [text, fine] : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        // Comparing with fine checks both ways in one line: a fine text must pass and a bad one
        // must give an error.
        EXPECT_EQ(errorOf(ask(leader, "reqcode@4692&message@" + text)) == "", fine);
        EXPECT_EQ(errorOf(ask(leader, "reqcode@4694&notice@" + text)) == "", fine);
        EXPECT_EQ(errorOf(ask(leader, "reqcode@4654&icon@1&check@0&comment@" + text + "&style@2")) == "", fine);
    }
    const Record board = ask(leader, "reqcode@4688");
    for (const Record& line : board["guild_message_info"].values())
        EXPECT_LE(line["message"].text().size(), 300u);
}

TEST_F(EarlierUnions, TheSeekersApplyToEachNewUnionThatTakesApplicationsUntilOneAcceptsThem) {
    const int open = earlier("開く");
    const int closed = earlier("閉じる");
    const int later = earlier("後から");
    ASSERT_EQ(errorOf(ask(closed, "reqcode@4659&guild_name@扉&icon@0&check@0&comment@&style@2")), "");
    // With check@0 anyone may join directly, so no seeker files an application.
    EXPECT_TRUE(ask(closed, "reqcode@4663")["guild_apply_list"].empty()) << "a union that takes no applications";
    ASSERT_EQ(errorOf(ask(open, "reqcode@4659&guild_name@窓&icon@0&check@1&comment@&style@2")), "");
    const Record applicants = ask(open, "reqcode@4663")["guild_apply_list"];
    // The three seekers have applied by the first look at the list, without any time passing.
    ASSERT_EQ(applicants.size(), 3);
    EXPECT_EQ(applicants[1]["userData"]["logout"].integer64(), now - 5 * 3600) << "the seeker's last login";
    const std::string accepted = applicants[1]["uid"].text();
    ASSERT_EQ(errorOf(ask(open, "reqcode@4676&apply_uid@" + accepted)), "");
    ASSERT_EQ(errorOf(ask(open, "reqcode@4678&refuse_apply_uid@" + applicants[2]["uid"].text())), "");
    // The founder and the accepted seeker; the refused one has not become a member.
    EXPECT_EQ(ask(open, "reqcode@4661")["guild_member_list"].size(), 2);

    ASSERT_EQ(errorOf(ask(later, "reqcode@4659&guild_name@門&icon@0&check@1&comment@&style@2")), "");
    const Record again = ask(later, "reqcode@4663")["guild_apply_list"];
    // Three seekers less the accepted one leaves two.
    EXPECT_EQ(again.size(), 2) << "the refused one applies again, the accepted one is in a union";
    // applied() expects a whole reply, so the bare list is wrapped in a map again, and the uid
    // kept as text is turned back into a number.
    EXPECT_FALSE(applied(Record::map({{"guild_apply_list", again}}), Record(accepted).integer()));
}

TEST_F(EarlierUnions, TheBoardShowsEachMemberTheOthersLinesByThePoll) {
    const int leader = earlier("リーダー");
    const int second = earlier("セカンド");
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4659&guild_name@輪&icon@0&check@0&comment@&style@2")), "");
    const int gid = ask(leader, "reqcode@4651")["guild_info"]["gid"].integer();
    // The check of 0 shows that the second account is a member at once, with no approval to wait
    // for.
    ASSERT_EQ(ask(second, "reqcode@4655&apply_gid@" + std::to_string(gid))["check"].integer(), 0);

    (void)ask(second, "reqcode@4688");
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4692&message@errorInfo ではありません")), "");
    // With difference@1 the reply holds just the lines that this member has not been given yet.
    // The second account opened the board before the leader wrote, so the leader's line is new to
    // it.
    const Record closed = ask(second, "reqcode@4688&difference@1");
    EXPECT_EQ(closed["guild_message_info"][1]["message"], "errorInfo ではありません");
    EXPECT_TRUE(closed["batchCheck"] == Record(true)) << "an unseen line lights the badge";
    EXPECT_TRUE(ask(second, "reqcode@4688&difference@1")["guild_message_info"].empty()) << "each line comes once";

    // Posting answers with the whole board, not the difference: the leader's line first, then the
    // new one, marked as the asker's own.
    const Record board = ask(second, "reqcode@4692&message@見ました");
    EXPECT_EQ(board["guild_message_info"].size(), 2);
    EXPECT_EQ(board["guild_message_info"][2]["my_message"].integer(), 1);
    // A line is named by its time together with its author's uid, so both are needed to delete it.
    const std::string time = board["guild_message_info"][1]["message_time"].text();
    EXPECT_NE(errorOf(ask(second, "reqcode@4686&message_time@" + time + "&message_uid@" + std::to_string(leader))), "")
        << "a member deletes only own lines";
    // The author may delete it, and the reply is the board with the second account's line left.
    EXPECT_EQ(ask(leader,
                  "reqcode@4686&message_time@" + time + "&message_uid@" + std::to_string(leader))["guild_message_info"]
                  .size(),
              1);
}

TEST_F(EarlierUnions, TheShopSellsWithinItsTimesForUnionCoins) {
    const int buyer = earlier("買い手");
    ASSERT_EQ(errorOf(ask(buyer, "reqcode@4659&guild_name@市&icon@0&check@0&comment@&style@2")), "");
    // Read before the purchase, because the test checks the difference and not a fixed balance.
    const std::int64_t coins = held(buyer, 10011);
    const Record shop = ask(buyer, "reqcode@4087&gid@1");
    ASSERT_FALSE(shop["shop_items"].empty());
    const Record bought = ask(buyer, "reqcode@4088&no@3&num@1");
    ASSERT_EQ(errorOf(bought), "");
    // Article 3 costs 120 union coins, item 10011. One purchase uses up its limit, so the same
    // request fails next.
    EXPECT_EQ(held(buyer, 10011), coins - 120);
    EXPECT_EQ(errorOf(ask(buyer, "reqcode@4088&no@3&num@1")), "これ以上購入出来ません");
    (void)ask(buyer, "reqcode@4671");
    // Asks for article 1, since article 3 would be refused for its limit anyway and would prove
    // nothing about having left.
    EXPECT_EQ(ask(buyer, "reqcode@4088&no@1&num@1")["__bastion"]["error_data"]["error_code"].integer(), 9000)
        << "one who has left is sent back to the union scene";
}

} // namespace
} // namespace torva::server

namespace torva::server {
namespace {

// Follows a mission from its first boss to the opening of the next chapter. HP belongs to the
// union and is shared by its fighters, while damage is counted for each of them.
TEST_F(EarlierUnions, AFightTakesTheBossesHpStageByStageAndCountsTheFightersDamage) {
    const int leader = earlier("リーダー");
    const int second = earlier("セカンド");
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4659&guild_name@砦&icon@0&check@0&comment@&style@2")), "");
    const std::string gid = ask(leader, "reqcode@4651")["guild_info"]["gid"].text();
    ASSERT_EQ(ask(second, "reqcode@4655&apply_gid@" + gid)["check"].integer(), 0);
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4682&donate_type@3")), ""); // the energy to start with
    ASSERT_EQ(errorOf(ask(leader, "reqcode@4697")), "");
    // Asked anew at each call and as the second account, so the leader's blows are seen through
    // another member's eyes.
    const auto info = [&] { return ask(second, "reqcode@4651")["guild_info"]; };
    // The sortie's squad is one of the squads' own, which each fighter fills first; the battle's result tells the
    // mission the damage.
    const std::string squad = info()["start_team_id"].text();
    EXPECT_EQ(info()["team_num"].integer(), 3);
    EXPECT_NE(errorOf(ask(leader, "reqcode@4306&team_pid@" + squad)), "") << "an empty squad";
    for (const int uid : {leader, second}) {
        // Each account puts its own first partner into the squad and leaves the other five places
        // empty with -1, because an empty squad is refused.
        const std::string unit = ask(uid, "reqcode@103")["partners"][1]["pid"].text();
        ASSERT_EQ(errorOf(ask(uid, "reqcode@4450&tid@" + squad + "&team_pid@" + unit + ",-1,-1,-1,-1,-1")), "");
    }
    // One sortie: 4306 starts it and 4308 reports the damage. It sends win@0 even for the blow
    // that beats a boss, as stages advance by the HP left. A failed ASSERT in here leaves the
    // lambda alone, not the test.
    const auto fight = [&](int uid, int damage) {
        ASSERT_EQ(errorOf(ask(uid, "reqcode@4306&team_pid@" + squad)), "");
        ASSERT_EQ(errorOf(ask(uid, fmt::format("reqcode@4308&win@0&boss_hp@-1&damage@{}&team_pid@{}", damage, squad))),
                  "");
    };
    // Start and full HP of stage 1 are kept for later: the start names the stage in the ranking
    // request, the HP is the measure for the blows.
    const std::int64_t firstStart = info()["stage_start_time"].integer64();
    const std::int64_t firstHp = info()["boss_hp"].integer64();

    // The round fights the running stage's own boss with the HP it has left.
    const auto boss = [&] { return ask(second, "reqcode@4306&team_pid@" + squad)["roundDatas"]["bossDatas"][1]; };
    // Looking at the boss sends 4306 and so starts a sortie that is never reported. The server
    // accepts the next start all the same.
    EXPECT_EQ(boss()["no"].integer(), 5001);
    EXPECT_EQ(boss()["status"]["hp"].integer64(), firstHp);

    fight(second, 50000);
    EXPECT_EQ(info()["boss_hp"].integer64(), firstHp - 50000);
    EXPECT_EQ(boss()["status"]["hp"].integer64(), firstHp - 50000);
    fight(leader, 30000);
    fight(second, 1);
    // The ranking is that of one stage, named by chapter, number and start time. The second
    // account's two fights add up to 50000 + 1 = 50001 and lead the leader's 30000.
    const Record ranked = ask(leader, fmt::format("reqcode@4696&gid@{}&type@1&chapter@1&stage@1&stage_start_time@{}",
                                                  gid, firstStart))["member"];
    EXPECT_EQ(ranked[1]["userData"]["uid"].integer(), second);
    EXPECT_EQ(ranked[1]["total_damage"].integer(), 50001);
    EXPECT_EQ(ranked[2]["total_damage"].integer(), 30000);

    // Moves the clock so that the second stage's start differs from the first one's.
    now = now + 60;
    // The boss has firstHp - 80001 left, so a blow of the full firstHp surely beats it. The damage
    // is passed as an int, which firstHp has to fit.
    fight(leader, static_cast<int>(firstHp));
    EXPECT_EQ(info()["stage_no"].integer(), 2) << "the first boss beaten";
    EXPECT_EQ(info()["stage_start_time"].integer64(), now);
    EXPECT_GT(info()["boss_hp"].integer64(), firstHp);
    EXPECT_EQ(boss()["no"].integer(), 5002);
    EXPECT_EQ(boss()["status"]["hp"].integer64(), info()["boss_hp"].integer64());
    // One blow for the second boss and one for the third, each far larger than it needs to be.
    fight(leader, 100000000);
    fight(leader, 100000000);
    EXPECT_FALSE(info()["now_challenge"] == Record(true)) << "the third boss ends the mission";
    EXPECT_EQ(info()["max_chapter"].integer(), 2) << "and opens the next";
}

// Eleven unions compete for ten places, so at least one founder must find the own union below the
// list.
TEST_F(EarlierUnions, TheUnionRankingShowsTheTopTenAndSetsALowerOwnUnionApart) {
    std::vector<std::pair<int, int>> founders; // uid and gid
    for (int n = 1; n <= 11; ++n) {
        const int uid = earlier(fmt::format("団長{}", n));
        ASSERT_EQ(errorOf(ask(uid, fmt::format("reqcode@4659&guild_name@輪{}&icon@1&check@0&comment@x&style@1", n))),
                  "");
        // Keeps each founder with the gid, since the reply depends on which union asks.
        founders.emplace_back(uid, ask(uid, "reqcode@4651")["guild_info"]["gid"].integer());
    }
    for (const int type : {3, 4}) {
        SCOPED_TRACE(type);
        int setApart = 0;
        for (const auto& [uid, gid] : founders) {
            const Record reply = ask(uid, fmt::format("reqcode@4696&gid@{}&type@{}", gid, type));
            ASSERT_EQ(errorOf(reply), "");
            // The list stops at ten rows for whoever asks; the row read next is the tenth, as rows
            // count from 1.
            ASSERT_EQ(reply["member"].size(), 10u);
            EXPECT_EQ(reply["member"][10]["rank"].integer(), 10);
            EXPECT_TRUE(reply["ranking_reward"].present() || reply["calc_time_text"].present());
            bool listed = false;
            for (const Record& row : reply["member"].values())
                listed = listed || row["gid"].is(gid);
            // The own union appears in exactly one place: among the ten, or apart with a rank
            // above 10.
            if (reply["myUnionRanking"].present()) {
                EXPECT_FALSE(listed);
                EXPECT_EQ(reply["myUnionRanking"]["gid"].integer(), gid);
                EXPECT_GT(reply["myUnionRanking"]["rank"].integer(), 10);
                ++setApart;
            } else {
                EXPECT_TRUE(listed) << gid;
            }
        }
        // At least one and not exactly one, because other unions on the server may take places in
        // the top ten too.
        EXPECT_GE(setApart, 1);
    }
    const auto [uid, gid] = founders.front();
    EXPECT_NE(errorOf(ask(uid, fmt::format("reqcode@4696&gid@{}&type@5", gid))), "");
}

class EarlierConstruction : public ServerTest {};

TEST_F(EarlierConstruction, BuildsOnceADayAndPaysEachReachedMilestoneOnce) {
    // Set up like the accounts above, with crystals for the founding.
    const int uid = server.makeAccount({.veteran = true, .name = "建設者", .earlier = true});
    ASSERT_TRUE(server.withPlayer(uid, [](Player& player) { (void)player.grant(10002, 1000); }));
    ASSERT_EQ(server.ask(uid, "reqcode@4659&guild_name@塔&icon@0&check@0&comment@&style@2")["code"].integer(), 0);
    const std::int64_t coins = held(uid, 10011);
    // A donateFlag of 1 means that the player may still build today; it turns to 0 with the
    // construction.
    EXPECT_EQ(server.ask(uid, "reqcode@4680")["donateFlag"].integer(), 1);
    EXPECT_NE(server.ask(uid, "reqcode@4684&reward_id@1")["code"].integer(), 0) << "a milestone not yet reached";

    const Record built = server.ask(uid, "reqcode@4682&donate_type@3");
    ASSERT_EQ(built["code"].integer(), 0);
    // Construction of type 3 pays its builder 100 union coins.
    EXPECT_EQ(held(uid, 10011), coins + 100);
    EXPECT_EQ(built["guildDonateNotice"].size(), 1);
    const Record state = server.ask(uid, "reqcode@4680");
    EXPECT_EQ(state["donateFlag"].integer(), 0);
    EXPECT_EQ(state["donate_exp"].integer(), 10);
    // The founder is the sole member, so the first row of the list is the builder's.
    const auto given = [&] { return server.ask(uid, "reqcode@4661")["guild_member_list"][1]; };
    EXPECT_EQ(given()["donate_weekly"].integer(), 1000) << "the builder's own share";
    EXPECT_EQ(given()["donate_total"].integer(), 1000);
    EXPECT_EQ(given()["donate_today"].integer(), 10);
    // Another type is refused as well: the limit is one construction a day, not one of each type.
    EXPECT_EQ(server.ask(uid, "reqcode@4682&donate_type@1")["__bastion"]["error_data"]["error_msg"],
              "本日は建設済みです");

    // The same request failed before the construction; its 10 points have now reached the first
    // milestone.
    EXPECT_EQ(server.ask(uid, "reqcode@4684&reward_id@1")["code"].integer(), 0);
    EXPECT_EQ(server.ask(uid, "reqcode@4680")["donate_reward"]["1"].integer(), 1);
    EXPECT_NE(server.ask(uid, "reqcode@4684&reward_id@1")["code"].integer(), 0) << "paid once";

    // A full day later the day's points start from 0 again. The weekly sum is not checked here,
    // since one day may or may not cross into a new week.
    now = now + 86400;
    EXPECT_EQ(server.ask(uid, "reqcode@4680")["donateFlag"].integer(), 1) << "a new day, a new construction";
    EXPECT_EQ(server.ask(uid, "reqcode@4680")["donate_exp"].integer(), 0);
    EXPECT_EQ(given()["donate_today"].integer(), 0);
    // Seven days end in another week whatever the weekday was, so the weekly sum must be 0, while
    // the total outlasts both resets.
    now = now + 7 * 86400;
    EXPECT_EQ(given()["donate_weekly"].integer(), 0) << "a new week";
    EXPECT_EQ(given()["donate_total"].integer(), 1000);
}

} // namespace
} // namespace torva::server
