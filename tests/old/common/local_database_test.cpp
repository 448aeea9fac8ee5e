/*
 * Runs the earlier game's local database against the local server: the tables are filled from its
 * script, read back, changed, reloaded, damaged and kept over a restart. In the fixture's tests
 * fillFromServer comes first, since the other steps work on the tables and the account it leaves.
 * Stored rows are then checked through getDBdataSQLite or the typed readers, and a refused or
 * failed reload is expected to leave the rows as they were. The level cap test at the end works
 * from a table file instead.
 */
#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "localserver/old/common/local_database.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "platform/files.hpp"
#include "tests/support/game.hpp"
#include "tests/support/record_printer.hpp"

namespace torva::old {
namespace {

using Compare = LocalCondition::Test;

/// A run with an earlier account of the local server, its local database filled through "localdbgetfunc.php" as
/// the earlier login fills it.
class LocalDatabaseTest : public testing::Test {
protected:
    /// The first filling of the masters and the reload of the three player tables, as the earlier login asks for them.
    void fillFromServer(bool veteran = false) {
        // The account is made before the tables are asked for, and its id goes into AID; tests
        // that restart the game set AID again.
        uid = game.server().makeAccount({.veteran = veteran, .device = setting().oudid, .earlier = true});
        earlier().AID = uid;
        int done = 0;
        prepareLocalDatabase(game.root(), [&] { ++done; });
        game.settle();
        ASSERT_EQ(done, 1);
        ASSERT_TRUE(hasLocalTable("itemMasters"));
    }

    static int count(std::string_view table) {
        // Without a limit a query gives a list of rows, or the text NoData when there are none,
        // which counts as 0 here.
        const Record rows = getDBdataSQLite({.table = std::string(table)});
        return rows.isList() ? rows.size() : 0;
    }

    Game game;
    int uid = 0;
};

TEST_F(LocalDatabaseTest, ReadsWhatTheServerFilledThroughTheReaders) {
    fillFromServer(true);
    // Set before the table below, because its initialisers call the readers at once. Level 7 lies
    // under the floor of ten, which is why the level cap is expected to be 10.
    setting().SIZUKU_POWER = 10;
    earlier().LEVEL = 7;

    struct Read {
        std::string what;
        Record got;
        Record expected;
    };
    // The readers differ in their answer for something missing: an empty record for a stack, a
    // hero or a slot layout, missingEquipment() for a piece, NoData for a campaign stage and the
    // whole list of 19 for a status key. The stack's id is taken from the read itself, as the test
    // does not fix it. The soul range includes 60000 and leaves out 70000.
    const Read reads[] = {
        {"a stack by number", loadItemData(2401),
         Record::map({{"id", loadItemData(2401)["id"]}, {"no", 2401}, {"qty", 44}, {"use", 0}})},
        {"a stack with its master", loadItemData(2501, true)["master"]["comment"], "商人に1,000銀貨で売却ができる"},
        {"a stack the player lacks", loadItemData(2404), Record()},
        {"the soul stacks, by range",
         Record(
             static_cast<int>(loadItemData({{"no", 60000, Compare::AtLeast}, {"no", 70000, Compare::Below}}).size())),
         2},
        {"a worn piece", loadEquipsData(11)["heroNo"], 101},
        {"a piece that is not there", loadEquipsData(99), missingEquipment()},
        {"the pieces nobody wears", Record(static_cast<int>(loadEquipsData({{"heroNo", 0}}).size())), 2},
        {"a hero's hit points with drop points", loadHerosData(101)["maxhp"], 2450},
        {"the heroes in order", Record(static_cast<int>(loadHerosData().size())), 3},
        {"a hero the player lacks", loadHerosData(104), Record()},
        {"a campaign stage", loadCampaingMaster(3)["ruleName"], "時間制限"},
        {"a stage that is not there", loadCampaingMaster(9), "NoData"},
        {"a weapon's own skill", loadSkillMaster(1001)["skill2name"], "二段斬り"},
        {"a unique skill over the base", loadSkillMaster(1002)["skill2name"], "疾風"},
        {"the unique skill's picture", loadSkillMaster(1002)["skill2thum"], "9002_2"},
        {"the base skill kept beside it", loadSkillMaster(1002)["skill1thum"], "2_1"},
        {"a slot layout by grade", getEquipSlotMaster(1001, 2)["slot3no"], 2403},
        {"a slot layout of a piece", getEquipSlotMaster(loadEquipsData(12))["slot1no"], 2402},
        {"no slot layout", getEquipSlotMaster(1301), Record()},
        {"the level cap of a low player", getEquipLvMax(), 10},
        {"a status name", getStatusName("luck"), Record::map({{"key", "luck"}, {"name", "運"}, {"type", "main"}})},
        {"every status name", Record(getStatusName("nothing").size()), 19},
        {"an item master from the table", getITEMMASTER(1003)["weaponType"], "rod"},
        {"a hero master", getHEROMASTER(102)["name"], "リーネ"},
        {"the item master cache", ITEMMASTER()["2501"]["price"], 2001},
    };
    for (const Read& read : reads)
        EXPECT_EQ(read.got, read.expected) << read.what << ": " << read.got.json();
}

TEST_F(LocalDatabaseTest, GivesARowForALimitOfOneAndNoDataWhenNothingMatches) {
    fillFromServer();
    // The limit sets the shape of the answer: 1 gives the row itself, 2 gives a list even when a
    // single row matches. Code that asks for one row can therefore index its fields at once.
    EXPECT_TRUE(getDBdataSQLite({.table = "itemMasters", .conditions = {{"no", 1001}}, .limit = 1}).isMap());
    const Record two = getDBdataSQLite({.table = "itemMasters", .conditions = {{"no", 1001}}, .limit = 2});
    ASSERT_TRUE(two.isList());
    EXPECT_EQ(two.size(), 1);
    for (const int limit : {0, 1, 2})
        EXPECT_TRUE(getDBdataSQLite({.table = "itemMasters", .conditions = {{"no", 5}}, .limit = limit}).is("NoData"));
    EXPECT_TRUE(getDBdataSQLite({.table = "noSuchTable"}).is("NoData"));
    // A field that names no column gives NoData, just like an unknown table.
    EXPECT_TRUE(getDBdataSQLite({.table = "itemMasters", .fields = {"no; DROP TABLE items"}}).is("NoData"));
    EXPECT_EQ(getDBdataSQLite({.table = "itemMasters", .fields = {"no", "name"}, .limit = 1}).size(), 2);
}

TEST_F(LocalDatabaseTest, ReadsTheLanguageVariantWhereTheAppMastersListOne) {
    fillFromServer();
    APPMASTERS().set("langLDB", "[\"itemMasters\",\"heroSlotMasters\"]");
    APPMASTERS().set("langLDBname", "_tw");
    // The same query is asked twice; the language is looked up at each read, and tw turns
    // itemMasters into the variant with the suffix _tw.
    const LocalQuery sword{.table = "itemMasters", .conditions = {{"no", 1001}}, .limit = 1};
    EXPECT_EQ(getDBdataSQLite(sword)["name"], "鉄の剣");
    setting().language = "tw";
    EXPECT_EQ(getDBdataSQLite(sword)["name"], "鐵劍");
    // No variant was filled for this one, so the base table answers.
    EXPECT_EQ(getDBdataSQLite({.table = "heroSlotMasters", .conditions = {{"no", 101}}, .limit = 1})["slot1no"], 2401);
}

TEST_F(LocalDatabaseTest, ChangesItemStacks) {
    fillFromServer();
    struct Change {
        int no;
        int change;
        double after;
        Record stored;
    };
    // The first stack starts at 4, so 3 more give 7; 2402 starts at 1 and falls to -3. A change of
    // 0 still creates a row, while a negative change without a stack reports 0 and creates none.
    const Change changes[] = {
        {2401, 3, 7, 7},         // a stack the player has
        {2405, 2, 2, 2},         // a new stack
        {2501, 0, 0, 0},         // a new stack of none
        {2402, -4, -3, -3},      // below zero, as the server allows
        {2901, -1, 0, Record()}, // no stack to take from: nothing is written
    };
    for (const Change& change : changes) {
        const Record result =
            controllLocalDB("items", Record::map({{"add", Record::map({{"no", change.no}, {"qty", change.change}})}}));
        EXPECT_EQ(result, Record::map({{"no", change.no}, {"afterQty", change.after}})) << change.no;
        // If no row exists this is the text NoData, whose qty reads as absent and so equals the
        // empty record expected for 2901.
        const Record row = getDBdataSQLite({.table = "items", .conditions = {{"no", change.no}}, .limit = 1});
        EXPECT_EQ(row["qty"], change.stored) << change.no;
        if (row.isMap()) {
            EXPECT_EQ(row["mid"], uid);
        }
    }
    // Stacks take add and not save, and players is no table this function changes; both are
    // refused with false.
    EXPECT_EQ(controllLocalDB("items", Record::map({{"save", Record::map()}})), Record(false));
    EXPECT_EQ(controllLocalDB("players", Record::map({{"add", Record::map({{"no", 1}, {"qty", 1}})}})), Record(false));
}

// A change of a stack reaches the user record's count too, so that what the pickers offer is what the server holds.
TEST_F(LocalDatabaseTest, ChangesTheUserRecordsStacksWithTheLocalOnes) {
    fillFromServer();
    USER_DATA().set("items", Record::map({{"2401", Record::map({{"no", 2401}, {"num", 4}})}}));
    const auto add = [](int no, int qty) {
        (void)controllLocalDB("items", Record::map({{"add", Record::map({{"no", no}, {"qty", qty}})}}));
    };
    // From 4 this leaves 2; the next call makes a stack of 3, and the last finds none to take from
    // and adds no entry.
    add(2401, -2);
    add(2405, 3);
    add(2901, -1);
    EXPECT_EQ(itemCount(2401), 2);
    EXPECT_EQ(itemCount(2405), 3);
    EXPECT_FALSE(USER_DATA()["items"]["2901"].present());
}

TEST_F(LocalDatabaseTest, SavesEquipmentAndHeroesIntoTheirColumnsAlone) {
    fillFromServer();
    controllLocalDB("equips", Record::map({{"save", Record::map({{"id", 1}, {"lv", 5}, {"power", 55}})}}));
    const Record worn = loadEquipsData(1);
    EXPECT_EQ(worn["lv"], 5);
    EXPECT_EQ(worn["atk"], 40); // not carried, so kept

    // No piece 40 exists yet, so saving inserts it. Columns the record lacks get their starting
    // values: viewflag 1, and heroNo 0 for a piece nobody wears.
    controllLocalDB("equips", Record::map({{"save", Record::map({{"id", 40}, {"no", 1004}, {"atk", 60}})}}));
    const Record made = loadEquipsData(40);
    EXPECT_EQ(made["no"], 1004);
    EXPECT_EQ(made["viewflag"], 1);
    EXPECT_EQ(made["heroNo"], 0);

    // A reply carries fields that are no columns: the columns among them are written all the same.
    controllLocalDB(
        "heroes",
        Record::map({{"save", Record::map({{"no", 101}, {"lv", 12}, {"heroName", "アルト"}, {"lv\" = 1; --", 3}})}}));
    EXPECT_EQ(loadHerosData(101)["lv"], 12);
    // Without a no there is nothing to tell which hero is meant, so the save is refused and level
    // 12 stays.
    EXPECT_EQ(controllLocalDB("heroes", Record::map({{"save", Record::map({{"lv", 50}})}})), Record(false));
    EXPECT_EQ(loadHerosData(101)["lv"], 12);
}

TEST_F(LocalDatabaseTest, LetsTheFlagTablesBeWrittenByTheirColumns) {
    fillFromServer();
    // A key that names no column is dropped and the row is written with the others.
    EXPECT_TRUE(addLocalRow("advChecks", Record::map({{"no", 12}, {"flag", 1}, {"seen\" = 1 --", 1}})));
    EXPECT_TRUE(addLocalRow("tutoChecks", Record::map({{"no", 3}, {"flag", 0}})));
    EXPECT_TRUE(updateLocalRows("tutoChecks", Record::map({{"flag", 1}}), {{"no", 3}}));
    EXPECT_EQ(getDBdataSQLite({.table = "tutoChecks", .conditions = {{"no", 3}}, .limit = 1})["flag"], 1);
    EXPECT_EQ(getDBdataSQLite({.table = "advChecks", .conditions = {{"no", 12}}, .limit = 1})["id"], 1);
    EXPECT_FALSE(addLocalRow("players", Record::map({{"no", 1}})));
}

TEST_F(LocalDatabaseTest, RefillsFromABigReplyAndKeepsTheGoodRowsBesideABadOne) {
    fillFromServer();
    Record reply = Record::map({{"result", "OK"}});
    // Rows are keyed by their position as text, and 450 are more than one insert statement
    // carries.
    for (int id = 1; id <= 450; ++id)
        reply.set(std::to_string(id), Record::map({{"id", id}, {"no", 1001}, {"viewflag", 1}}));
    ASSERT_TRUE(fillPlayerTable("equips", reply));
    EXPECT_EQ(loadEquipsData(std::vector<LocalCondition>{}).size(), 450u);

    // Row 451 repeats the key of row 3: it alone is left out, not the 200 that share its statement.
    reply.set("451", Record::map({{"id", 3}, {"no", 1002}, {"viewflag", 1}}));
    // One row left out does not fail the filling, so true says that the reply was taken, not that
    // every row was stored. Of two rows with id 3 the first stays.
    ASSERT_TRUE(fillPlayerTable("equips", reply));
    EXPECT_EQ(loadEquipsData(std::vector<LocalCondition>{}).size(), 450u);
    EXPECT_EQ(loadEquipsData(3)["no"], 1001);
}

TEST_F(LocalDatabaseTest, KeepsTheOldRowsWhenAReloadIsRefused) {
    fillFromServer();
    const int before = count("items");
    ASSERT_GT(before, 0);
    EXPECT_FALSE(fillPlayerTable("items", Record::map({{"result", "error"}, {"info", "busy"}})));
    EXPECT_EQ(count("items"), before);

    // Through the script: a refusal, an empty body and a dropped connection each leave the rows, and call back.
    const server::Fault faults[] = {
        server::Fault::refusal("混み合っています"), {.body = ""}, {.dropsConnection = true}};
    for (const server::Fault& fault : faults) {
        // The fault holds for each request until clearFaults, so it meets the three reloads and
        // the masters alike.
        game.server().setScriptFault("localdbgetfunc.php", fault);
        for (const char* table : {"items", "heroes", "equips"}) {
            int done = 0;
            localDBreload(game.root(), table, [&] { ++done; });
            game.settle();
            EXPECT_EQ(done, 1) << table;
        }
        int masters = 0;
        fillLocalMasters(game.root(), [&] { ++masters; });
        game.settle();
        EXPECT_EQ(masters, 1);
    }
    game.server().clearFaults();
    EXPECT_FALSE(loading::running());
    EXPECT_EQ(count("items"), before);
    EXPECT_EQ(count("heroes"), 1);
    EXPECT_EQ(count("equips"), 1);

    int called = 0;
    // A master table is not reloaded this way, and its callback is not run either, so no step may
    // depend on it.
    localDBreload(game.root(), "itemMasters", [&] { ++called; });
    game.settle();
    EXPECT_EQ(called, 0);
}

TEST_F(LocalDatabaseTest, KeepsTheTablesAcrossARestart) {
    fillFromServer();
    const int items = count("items");
    game.restart();
    earlier().AID = uid;
    EXPECT_EQ(count("items"), items);
    EXPECT_EQ(getHEROMASTER(101)["name"], "アルト");
}

/// A file that is no database any more is made anew, and the next login fills it again from the server.
TEST_F(LocalDatabaseTest, ADamagedFileIsMadeAnewAndFilledAgain) {
    fillFromServer();
    const int items = count("items");
    ASSERT_GT(items, 0);
    // The first file lacks SQLite's header. The second has it, so the damage begins after the
    // first 16 bytes; the explicit length keeps the closing zero byte, which a string made from
    // the literal alone would drop.
    for (const std::string& damage :
         {std::string(8192, 'Z'), std::string("SQLite format 3\0", 16) + std::string(8192, 'Z')}) {
        ASSERT_TRUE(files::write("localdb.sqlite", Folder::Documents, damage));
        game.restart();
        earlier().AID = uid;
        int done = 0;
        prepareLocalDatabase(game.root(), [&] { ++done; });
        game.settle();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(count("items"), items);
        EXPECT_EQ(getHEROMASTER(101)["name"], "アルト");
    }
}

} // namespace
} // namespace torva::old

namespace torva::old {
namespace {

TEST(EquipLevelCap, TakesTheLevelTablesCapOrElseThePlayersLevelFromTen) {
    std::string table = "level,exp,unitlv\n";
    // Level 12 gets an empty unitlv, the others their level plus 5.
    for (int level = 1; level <= 30; ++level)
        table += fmt::format("{},{},{}\n", level, level * 100, level == 12 ? std::string() : std::to_string(level + 5));
    Game game{{.account = Account::None, .files = {{"csv/lvexptable", table}}}};
    struct Case {
        EarlierValue level;
        int cap;
    };
    // Level 25 reads 30 and 7 reads 12 from the table. Level 40 lies past its 30 rows and 12 has
    // an empty cap, so both give the level itself; no level at all gives 10.
    const Case cases[] = {{25, 30}, {7, 12}, {40, 40}, {12, 12}, {std::nullopt, 10}};
    for (const Case& c : cases) {
        earlier().LEVEL = c.level;
        EXPECT_EQ(getEquipLvMax(), c.cap) << c.level.value_or(-1);
    }
    // Without the file the next call falls back at once to the player's level, raised from 7 to
    // the floor of 10.
    files::remove("csv/lvexptable", Folder::Documents);
    earlier().LEVEL = 7;
    EXPECT_EQ(getEquipLvMax(), 10);
}

} // namespace
} // namespace torva::old
