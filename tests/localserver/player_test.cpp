/*
 * Tests the rules of a player's state on a live account: charges, grants, stamina, growth,
 * equipment, teams and presents. Most tests call the model directly inside with, which opens the
 * Player of the fixture's account, and changes made in one such block are found by the next. Where
 * time matters, the clock `now` is moved between blocks. The last test goes through server
 * requests instead and compares whole accounts before and after. Functions such as charge,
 * checkRoom, wearEquip and saveTeam return a fault on refusal, so EXPECT_TRUE on them expects a
 * refusal and EXPECT_FALSE a success.
 */
#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

class PlayerModel : public ServerTest {
protected:
    // A failed ASSERT inside the action leaves just that function, and the one here leaves just
    // with: the test itself goes on with the line after the call.
    void with(const std::function<void(Player&)>& action) { ASSERT_TRUE(server.withPlayer(uid, action)); }

    // GoogleTest builds a new fixture for each test, so a test starts with an account that no
    // other has changed.
    const int uid = server.makeAccount();
};

TEST_F(PlayerModel, AChargeIsAllOrNothingAndTakesFreeCrystalsFirst) {
    with([](Player& player) {
        player.document().set("stacks", Record::parse(R"({"10000":50,"10001":30,"10002":20})"));
        // A charge of free crystals may also draw on paid ones, so 30 + 20 = 50 are at hand and 51
        // are too many. The 10 coins listed beside them could be paid but must stay.
        EXPECT_EQ(player.charge({{item::coin, 10}, {item::freeCrystal, 51}}).value().text, "クリスタルが足りません");
        // Two entries for the same item are added up: 30 and 30 are each covered by the 50 coins,
        // their sum of 60 is not.
        EXPECT_EQ(player.charge({{item::coin, 30}, {item::coin, 30}}).value().text, "コインが足りません");
        // Paid crystals are not replaced by free ones: 21 are refused with 20 paid, although 50
        // are held together.
        EXPECT_TRUE(player.charge(item::paidCrystal, 21));
        EXPECT_TRUE(player.charge(item::coin, -1));
        // The 40 take the 30 free crystals first and then 10 of the 20 paid, which leaves 0 and
        // 10. The coins are missing from the changed stacks, as the refused charges did not touch
        // them.
        EXPECT_FALSE(player.charge(item::freeCrystal, 40));
        EXPECT_EQ(player.changedStacks().json(), R"([{"no":10001,"num":0},{"no":10002,"num":10}])");
        EXPECT_EQ(player.count(item::coin), 50);
    });
}

TEST_F(PlayerModel, GrantedRecordsCarryWhatTheClientFilesThemBy) {
    with([](Player& player) {
        // Five goods give six records: the second copy of 110 becomes battle data marked as a
        // duplicate and follows the first, which moves the later records up by one.
        const Record granted = player.grant({{110, 2}, {501}, {2001}, {70001}, {30001, 3}});
        ASSERT_EQ(granted.size(), 6);
        EXPECT_TRUE(granted[1]["class"].present() && granted[1]["fid"].absent() && granted[1]["is_equip"].absent());
        EXPECT_TRUE(granted[2]["no"].is(item::battleData) && granted[2]["duplicate_flag"].present());
        EXPECT_TRUE(granted[3]["is_equip"].isSet() && granted[4]["fid"].present() && granted[5]["eid"].present());
        EXPECT_EQ(granted[6].json(), R"({"no":30001,"num":3,"add_qty":3})");
        // There is room for 98 more pieces but not for 99. The 500 coins take none of it, as they
        // are a stack.
        EXPECT_TRUE(checkRoom(player, {{70001, 99}}));
        EXPECT_FALSE(checkRoom(player, {{70001, 98}, {item::coin, 500}}));
    });
}

TEST_F(PlayerModel, StaminaComesBackWithTimeUpToItsMaximum) {
    const auto full = held(uid, item::stamina);
    // A day at the full amount must not be saved up. If it were, the 10 charged next would come
    // back at once.
    now += secondsPerDay;
    with([](Player& player) { ASSERT_FALSE(player.charge(item::stamina, 10)); });
    // Each round adds one and a half intervals. The first brings 1 point back, from -10 to -9, and
    // the second brings 2, as the two halves make a whole interval. If the remainder were dropped,
    // the second would end at -8.
    for (const int expected : {-9, -7}) {
        now += secondsPerStamina * 3 / 2;
        EXPECT_EQ(held(uid, item::stamina), full + expected);
    }
    now += secondsPerDay;
    EXPECT_EQ(held(uid, item::stamina), full);
    // The new level's stamina comes on top of a full amount, and the day that follows does not cut
    // the sum back to the maximum.
    with([](Player& player) { EXPECT_EQ(player.gainExp(player.nextExp()).gainedLevels, 1); });
    now += secondsPerDay;
    EXPECT_GT(held(uid, item::stamina), 2 * full);
}

TEST_F(PlayerModel, ACharacterGrowsUpToItsRanksCap) {
    with([](Player& player) {
        const Record before = charaRecord(player, 101);
        // The huge gain stops at level 20, the cap of the character's rank, and at the cap a
        // further point counts as a gain of 0.
        EXPECT_EQ(gainCharaExp(player, 101, 1'000'000'000).level, 20);
        EXPECT_EQ(gainCharaExp(player, 101, 1).gainedExp, 0);
        EXPECT_GT(charaRecord(player, 101)["fp"].integer(), before["fp"].integer());
    });
}

TEST_F(PlayerModel, EquipmentCountsForItsOneWearer) {
    with([](Player& player) {
        const auto attackOf = [&](int no) { return charaRecord(player, no)["status"]["atk"].integer(); };
        const int bare = attackOf(101);
        const Record gun = player.grant(70001)[1];
        const int eid = gun["eid"].integer();
        // The gun does not fit slot 2, and 70019 is refused in the slot where the gun is accepted
        // right after.
        EXPECT_TRUE(wearEquip(player, 101, 2, eid));
        EXPECT_TRUE(wearEquip(player, 101, 1, player.grant(70019)[1]["eid"].integer())) << "made for another";
        EXPECT_FALSE(wearEquip(player, 101, 1, eid));
        // A worn piece adds both its own attack and that of its skill.
        EXPECT_EQ(attackOf(101), bare + gun["status"]["atk"].integer() + gun["skill_status"]["atk"].integer());
        // Giving the gun to 102 succeeds without taking it off first, and 101 falls back to its
        // bare attack: the piece moves and is not counted twice.
        EXPECT_FALSE(wearEquip(player, 102, 1, eid));
        EXPECT_EQ(attackOf(101), bare);
    });
}

TEST_F(PlayerModel, ATeamHoldsOwnedCharactersOnce) {
    with([](Player& player) {
        EXPECT_TRUE(saveTeam(player, TeamType::Arena, 1, {{{101}, {101}}}));
        EXPECT_TRUE(saveTeam(player, TeamType::Arena, 1, {{{112}}}));
        // The same member is accepted in the arena below, so this refusal comes from the Search
        // type having no team 2.
        EXPECT_TRUE(saveTeam(player, TeamType::Search, 2, {{{101}}}));
        // The empty first place is kept, so 102 stays second: its record is [2], counted from 1,
        // and its member is team[1], counted from 0.
        EXPECT_FALSE(saveTeam(player, TeamType::Arena, 2, {{{}, {102, Row::Back, false}}}));
        const Team team = loadTeam(player, TeamType::Arena, 2);
        EXPECT_EQ(teamRecords(player, team)[1], Record::map());
        EXPECT_TRUE(battleTeam(player, team)[2]["position"].is("back") && !team[1].skillAuto);
    });
}

TEST_F(PlayerModel, PresentsExpireAndAreTakenOnceAndDailyStateEnds) {
    with([](Player& player) {
        // Clears what the account already has waiting, so that the count below covers these two
        // presents alone.
        player.document().erase("presents");
        sendPresent(player, {.goods = {item::coin, 5}, .days = 1});
        sendPresent(player, {.goods = {70001}});
        player.dailyState("shop").set("bought", 1);
        EXPECT_EQ(player.dailyState("shop").size(), 1);
    });
    // Exactly one day is enough to end both the present of one day and the daily state. The
    // present without a term remains.
    now += secondsPerDay;
    with([](Player& player) {
        const auto presents = waitingPresents(player);
        ASSERT_EQ(presents.size(), 1u);
        EXPECT_EQ(takePresent(player, presents[0]["id"].integer()).value().no, 70001);
        EXPECT_FALSE(takePresent(player, presents[0]["id"].integer()));
        EXPECT_TRUE(player.dailyState("shop").empty());
    });
}

TEST_F(PlayerModel, TheWorldNamesOnlyThingsThatExist) {
    with([](Player& player) {
        const Call& call = player.call();
        for (const char* table : {"chara_master", "fairy_master", "equip_master", "item_master", "rank_up_master"})
            for (const Record& row : call.masterRows(table)) {
                // The masters differ in their fields, and one that a row lacks yields no values,
                // so the same loops serve the five tables.
                for (const char* field : {"active_skills", "passive_skills", "skills"})
                    for (const Record& no : row[field].values())
                        EXPECT_TRUE(skillRecord(call, no.integer()).present()) << row.json();
                // What a row costs is listed under "materials" or, failing that, under "cost", and
                // has to be an item.
                for (const Goods& goods : goodsFrom(row["materials"].orElse(row["cost"])))
                    EXPECT_EQ(kindOf(call, goods.no), GoodsKind::Item) << row.json();
            }
    });
}

/// The rankings, the arena's draw of an opponent and another player's profile look into every account, or into the
/// one shown: what they read stays as it was, in the other generation's accounts too. Each request meets accounts that
/// no other has looked into.
TEST_F(PlayerModel, WhatLooksIntoOtherAccountsLeavesThemAsTheyWere) {
    const int veteran = server.makeAccount({.veteran = true, .device = "VETERAN"});
    for (const char* request : {"403", "404&type@1", "1800&arenaType@1", "1800&arenaType@2", "607&teamNo@1&arenaType@1",
                                "800&teamNo@1&anotherUid@{other}", "800&teamNo@1&anotherUid@{earlier}"}) {
        SCOPED_TRACE(request);
        // The request is part of the device's name, so each round makes two new accounts instead
        // of finding those of the round before.
        const int other = server.makeAccount({.device = fmt::format("OTHER {}", request)});
        const int earlier = server.makeAccount({.device = fmt::format("EARLIER {}", request), .earlier = true});
        // Taken after both accounts are made and before the request, and compared as whole JSON,
        // so that a change to any field counts.
        const Record before = server.account(other);
        const Record earlierBefore = server.account(earlier);
        (void)server.ask(veteran, "reqcode@" + fmt::format(fmt::runtime(request), fmt::arg("other", other),
                                                           fmt::arg("earlier", earlier)));
        EXPECT_EQ(server.account(other).json(), before.json());
        EXPECT_EQ(server.account(earlier).json(), earlierBefore.json());
    }
}

} // namespace
} // namespace torva::server
