/*
 * Sends the warehouse and unit requests straight to the server, with no scene in between. A test
 * reads what the account holds, sends a request, and reads again, so the amounts are checked as
 * differences and the reply is held against the state it describes. Refused requests are placed
 * beside accepted ones to mark where the limits lie.
 */
#include "tests/old/growth/growth_server.hpp"

#include <set>

namespace torva::old::growth {
namespace {

/// The earlier warehouse and unit requests.
using GrowthServer = GrowthServerTest;

TEST_F(GrowthServer, EveryKindOfSlotHasItsPiecesAndEachPieceItsCostsAndYields) {
    const Record db = ask("reqcode@100&table@equips,equip_lv_costs,equip_resolves")["db"];
    // Tells whether a table has at least one row for the kind, which is enough to show that such a
    // piece has a cost or a yield.
    const auto kindIn = [](const Record& table, int kind) {
        for (const Record& row : table.values())
            if (row["type"].integer() == kind) return true;
        return false;
    };
    std::set<int> kinds;
    for (const Record& piece : db["equips"].values()) {
        const int kind = piece["type"].integer();
        kinds.insert(kind);
        EXPECT_TRUE(kindIn(db["equip_lv_costs"], kind)) << piece["name"].text() << " cannot be strengthened";
        EXPECT_TRUE(kindIn(db["equip_resolves"], kind)) << piece["name"].text() << " yields nothing taken apart";
    }
    // 主砲, 副砲, 装甲 and 設備: a slot of any of them can be filled.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(GrowthServer, BoxesOpenUpToAHundredAtOnceAndNoMoreThanAreHeld) {
    const std::int64_t boxes = held(20101);
    // Asks for more than is held. With seven boxes, the reply would name seven and bring seven
    // drops; this holds as long as the account has no more than the hundred that one request may
    // open.
    const Record reply = ask("reqcode@4034&gifts@20101&open_num@250");
    ASSERT_TRUE(ok(reply));
    EXPECT_EQ(reply["open_num"].integer(), boxes);
    EXPECT_EQ(reply["gift_drop"].size(), boxes);
    EXPECT_TRUE(reply["open_all"].isSet());
    EXPECT_EQ(held(20101), 0);
    EXPECT_FALSE(ok(ask("reqcode@4034&gifts@20101&open_num@1"))) << "none left";
    EXPECT_FALSE(ok(ask("reqcode@4034&gifts@40001&open_num@1"))) << "no box";
    // Each drop is a new piece among the equipment.
    EXPECT_GE(ask("reqcode@4006")["equips"].size(), 6 + boxes);
}

TEST_F(GrowthServer, ATakenApartPieceYieldsItsDropsAndLeavesItsWearer) {
    Record worn;
    // Looks for a piece that is both worn and strengthened three times, so that one request shows
    // the wearer's new status as well as the share of the strengthening costs that comes back.
    for (const Record& piece : ask("reqcode@4006")["equips"].values())
        if (piece["pid"].integer() > 0 && piece["strenlevel"].integer() == 3) worn = piece;
    ASSERT_TRUE(worn.isMap());
    const std::int64_t medals = held(10004);
    const Record reply = ask("reqcode@4036&resolve_equips@" + worn["eid"].text() + "&sell_count@1&sell_all@0");
    ASSERT_TRUE(ok(reply));
    // The drop of a quality-1 gun, 5 medals, and half of what its three strengthening levels cost, medals among them.
    EXPECT_GT(held(10004), medals + 5);
    EXPECT_TRUE(reply["chara_status"]["fp"].present());
    EXPECT_FALSE(ok(ask("reqcode@4036&resolve_equips@" + worn["eid"].text() + "&sell_count@1"))) << "already gone";
}

TEST_F(GrowthServer, TheWarehousesPiecesAreStrengthenedAndComposedWhereTheyAreKept) {
    // Asks the server on each call and returns the first match, or an empty Record if there is
    // none. Calls made after a request therefore see its result.
    const auto piece = [&](auto matches) {
        for (const Record& listed : ask("reqcode@4006")["equips"].values())
            if (matches(listed)) return listed;
        return Record();
    };
    const auto byEid = [&](const Record& eid) { return piece([&](const Record& p) { return p["eid"] == eid; }); };
    const Record stack = piece([](const Record& p) { return p["resid"].is(80003) && p["equip_num"].integer() == 4; });
    ASSERT_TRUE(stack.isMap());
    // With strength_multi@1 a single plate leaves the stack and is raised: the stack goes from 4
    // to 3, and the plate gets an eid of its own and level 2.
    const Record split =
        ask("reqcode@4042&eid@" + stack["eid"].text() + "&level@1&equipType@2&rare@1&equip_no@80003&strength_multi@1");
    ASSERT_TRUE(ok(split)) << refusal(split);
    const Record copy = split["equip_data"];
    EXPECT_NE(copy["eid"], stack["eid"]);
    EXPECT_EQ(copy["strenlevel"].integer(), 2);
    EXPECT_EQ(byEid(stack["eid"])["equip_num"].integer(), 3);
    EXPECT_EQ(byEid(copy["eid"])["strenlevel"].integer(), 2);

    // The copy, a level above the stack, takes one of it into its composition level.
    const std::int64_t coins = held(10001);
    // Here eid names the piece that grows and equips the one used up. Naming a stack spends one of
    // it, not all: 3 become 2.
    const Record grown =
        ask("reqcode@4040&eid@" + copy["eid"].text() + "&rare@1&equipType@2&equips@" + stack["eid"].text());
    ASSERT_TRUE(ok(grown)) << refusal(grown);
    EXPECT_EQ(grown["mixlevel"].integer(), 1);
    EXPECT_LT(held(10001), coins);
    EXPECT_EQ(byEid(stack["eid"])["equip_num"].integer(), 2);

    // A worn piece rises a level; its wearer's statuses come with the reply.
    const Record worn = piece([](const Record& p) { return p["resid"].is(80001) && p["pid"].integer() > 0; });
    ASSERT_TRUE(worn.isMap());
    // The level sent is the one that the piece has now, and the reply gives one more. A single
    // piece is raised in place, so strength_multi is 0.
    const Record raised = ask("reqcode@4042&eid@" + worn["eid"].text() + "&level@" + worn["strenlevel"].text() +
                              "&equipType@1&rare@1&equip_no@80001&strength_multi@0");
    ASSERT_TRUE(ok(raised)) << refusal(raised);
    EXPECT_EQ(raised["level"].integer(), worn["strenlevel"].integer() + 1);
    EXPECT_TRUE(raised["chara_data"]["status"].isMap());
    const Record status = byEid(worn["eid"])["status"][1];
    // The status from before the request is still in worn, while the new one was fetched after it,
    // so the two can be compared.
    EXPECT_GT(status["val"].number(), worn["status"][1]["val"].number());
    EXPECT_GT(status["next_strenVal"].number(), status["val"].number()) << "the value one level on, for the question";
}

TEST_F(GrowthServer, DataMakeAUnitOnceAndSalesPayTheirPrice) {
    const Record made = ask("reqcode@4032&itid@100025&num@100");
    ASSERT_TRUE(ok(made));
    EXPECT_EQ(made["getCharaData"]["no"].integer(), 25);
    EXPECT_EQ(made["getCharaData"]["avatar_flag"].integer(), 0);
    // Making the unit spends the 100 named in the request and leaves 20.
    EXPECT_EQ(held(100025), 20);
    // Only 20 are left, yet the refusal says that the unit is already owned and not that data is
    // lacking.
    EXPECT_EQ(refusal(ask("reqcode@4032&itid@100025&num@100")), "すでに獲得済みです");
    EXPECT_EQ(refusal(ask("reqcode@4032&itid@100016&num@100")), "すでに獲得済みです");

    const std::int64_t coins = held(10001);
    const Record sold = ask("reqcode@4030&itid@40001&num@7");
    ASSERT_TRUE(ok(sold));
    EXPECT_EQ(sold["target_moneyNo"].integer(), 10001);
    // Seven at 15 coins each make 105.
    EXPECT_EQ(held(10001), coins + 105);
    EXPECT_FALSE(ok(ask("reqcode@4030&itid@40004&num@999")));
}

TEST_F(GrowthServer, CandyStopsAtTheLevelsEndAndAvatarsDressOnlyTheirOwnBase) {
    const Record tsubaki = unitOf(17);
    ASSERT_TRUE(tsubaki.isMap());
    const std::string pid = tsubaki["pid"].text();
    // Eleven are refused as a whole and not cut down to ten. That the next request for ten still
    // fits shows that none of them was used.
    EXPECT_FALSE(ok(ask("reqcode@4020&pid@" + pid + "&num@11"))) << "only 10 points are left in level 1";
    const Record fed = ask("reqcode@4020&pid@" + pid + "&num@10");
    ASSERT_TRUE(ok(fed));
    EXPECT_EQ(fed["new_level"].integer(), 2);
    EXPECT_EQ(fed["lv_up_num"].integer(), 1);
    EXPECT_EQ(fed["use_num"].integer(), 100);

    // The avatar's pid belongs to this account, so it is looked up by the avatar's number.
    Record avatar;
    for (const auto& [key, record] : ask("reqcode@103")["avatars"].entries())
        if (record["no"].is(1016)) avatar = record;
    ASSERT_TRUE(avatar.isMap());
    // Avatar 1016 goes with unit 16, so unit 17 is refused and the same avatar is accepted right
    // after for 16.
    EXPECT_FALSE(ok(ask("reqcode@4013&pid@" + pid + "&avatar_pid@" + avatar["pid"].text()))) << "not its base";
    const std::string haruka = unitOf(16)["pid"].text();
    const Record dressed = ask("reqcode@4013&pid@" + haruka + "&avatar_pid@" + avatar["pid"].text());
    ASSERT_TRUE(ok(dressed));
    EXPECT_EQ(dressed["avatar_data"]["no"].integer(), 1016);
    // An avatar_pid of 0 takes the avatar off, and the reply then carries -1 in place of an
    // avatar's record.
    EXPECT_TRUE(ask("reqcode@4013&pid@" + haruka + "&avatar_pid@0")["avatar_data"].is(-1));
}

} // namespace
} // namespace torva::old::growth
