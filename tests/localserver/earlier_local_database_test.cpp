/*
 * Checks the tables that the server builds for an earlier client's local database: rows of what an
 * account owns, and master tables with their language variants. The row functions work on a live
 * player, so each is called inside `withPlayer` and its result is carried out by reference. The
 * later tests look at the master tables as one record and match them against the language settings
 * in the app-master row.
 */
#include "localserver/old/common/local_database.hpp"
#include "tests/localserver/server_test.hpp"

#include <set>

namespace torva::server {
namespace {

class EarlierLocalDatabase : public ServerTest {};

TEST_F(EarlierLocalDatabase, ListsWhatTheAccountOwnsAndGivesTheStarterOnce) {
    const int uid = server.makeAccount();
    Record heroes, equips, items, again;
    // The assertion stops the test when the account can't be opened, as the records would then be
    // empty and the checks below would mislead.
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) {
        heroes = old::earlierHeroRows(player);
        equips = old::earlierEquipRows(player);
        items = old::earlierItemRows(player);
    }));
    // A second reading in its own call must equal the first. If the starter holdings were given at
    // each reading, the item counts would grow.
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) { again = old::earlierItemRows(player); }));
    EXPECT_EQ(heroes["result"], "OK");
    EXPECT_EQ(heroes["1"]["no"], 101);
    // A row names its owner in `mid`, which is the account number used with the server.
    EXPECT_EQ(heroes["1"]["mid"], uid);
    EXPECT_EQ(equips["1"]["id"], 1);
    EXPECT_EQ(items, again);
    EXPECT_EQ(held(uid, 2401), 4);

    // Gives the holdings listed under a name, then reads the rows in a new call, so the check sees
    // what was kept with the account.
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

/// A Chinese player's client reads the variant of each table that the app-master record names: every master table
/// whose texts hold kana is named, and its variant holds the same rows, with no kana in them.
TEST_F(EarlierLocalDatabase, EveryMasterWithJapaneseTextsHasAChineseVariantThatTheAppMastersName) {
    const int uid = server.makeAccount();
    Record masters, appMasters;
    ASSERT_TRUE(server.withPlayer(uid, [&](Player& player) {
        masters = old::earlierMasterTables(player.call())["tables"];
        appMasters = player.call().data("old/common/accounts.json")["table_rows"]["appMasters"];
    }));
    // The suffix is taken from the data rather than written into the checks, so the loop below
    // follows the same name that a client would use.
    const std::string suffix = appMasters["langLDBname"].text();
    ASSERT_EQ(suffix, "_tw");
    std::set<std::string> named;
    // `langLDB` is a list kept as text inside the row, so it has to be parsed a second time.
    for (const Record& name : Record::parse(appMasters["langLDB"].text()).values())
        named.insert(name.text());
    // Lists the rows' numbers in order, using `id` where a row has no `no`. Comparing these lists
    // finds a row that is missing, added or moved, while the translated texts may differ.
    const auto numbers = [](const Record& rows) {
        std::vector<std::string> numbers;
        for (const Record& row : rows.values())
            numbers.push_back(row["no"].orElse(row["id"]).text());
        return numbers;
    };
    for (const auto& [name, rows] : masters.entries()) {
        // Variants stand in the same record as their originals. Without this skip,
        // `itemMasters_tw` would be checked as a table that needs a variant of its own.
        if (name.ends_with(suffix)) continue;
        SCOPED_TRACE(name);
        const Record variant = masters[name + suffix];
        if (named.contains(name)) {
            EXPECT_EQ(numbers(variant), numbers(rows));
            EXPECT_FALSE(holdsKana(variant)) << variant.json();
        } else {
            // A story line's texts carry both languages within themselves.
            EXPECT_FALSE(holdsKana(rows) && name != "advEventTextMasters") << "no variant is named";
        }
    }
    // Makes sure that the list of names was read and that at least this table went through the
    // comparison above.
    EXPECT_TRUE(named.contains("itemMasters"));
}

} // namespace
} // namespace torva::server
