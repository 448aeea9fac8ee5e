#include "localserver/old/common/local_database.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class EarlierLocalDatabase : public ServerTest {};

TEST_F(EarlierLocalDatabase, ListsWhatTheAccountOwnsAndGivesTheStarterOnce) {
    const int uid = server.makeAccount();
    Record heroes, equips, items, again;
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) {
        heroes = old::earlierHeroRows(player);
        equips = old::earlierEquipRows(player);
        items = old::earlierItemRows(player);
    }));
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) { again = old::earlierItemRows(player); }));
    EXPECT_EQ(heroes["result"], "OK");
    EXPECT_EQ(heroes["1"]["no"], 101);
    EXPECT_EQ(heroes["1"]["mid"], uid);
    EXPECT_EQ(equips["1"]["id"], 1);
    EXPECT_EQ(items, again);
    EXPECT_EQ(held(uid, 2401), 4);

    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) { old::giveEarlierHoldings(player, "veteran"); }));
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) { heroes = old::earlierHeroRows(player); }));
    EXPECT_EQ(heroes.size(), 4); // three heroes beside the result
}

TEST_F(EarlierLocalDatabase, ServesEveryMasterTableAndTheLanguageVariants) {
    const int uid = server.makeAccount();
    Record masters;
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) { masters = old::earlierMasterTables(player.call()); }));
    const Record tables = masters["tables"];
    for (const char* name : {"itemMasters", "heroMasters", "heroSlotMasters", "equipSlotMasters", "skillMasters",
                             "campaignMasters", "itemMasters_tw"})
        EXPECT_FALSE(tables[name].empty()) << name;
    // Two grades of one piece are two rows.
    int swordLayouts = 0;
    for (const Record& row : tables["equipSlotMasters"].values())
        swordLayouts += row["no"].is(1001);
    EXPECT_EQ(swordLayouts, 2);
    EXPECT_EQ(old::localDatabaseOperations().size(), 4u);
}

} // namespace
} // namespace torva::server
