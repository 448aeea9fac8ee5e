/*
 * Drives the inventory grid and the windows it opens by pressing named cells and buttons, then
 * compares the screen, the saved settings, the local tables and the server's account. The fixture
 * prepares the local database and the balances, because the grid and its dialogs read both.
 * Settings are written before a grid is opened, as the grid takes its order and filters from the
 * file when it is built. Sales and expansions are first refused by the server and then allowed, to
 * show that a refusal changes nothing.
 */
#include "core/earlier_masters.hpp"
#include "core/layers.hpp"
#include "core/saved_files.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/equipment/inventory_rules.hpp"
#include "old/common/equipment/inventory_window.hpp"
#include "old/common/equipment/item_info_window.hpp"
#include "old/common/frame/top_values.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/text.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The veteran's local database filled and its balances read, as the earlier login leaves them.
class InventoryTest : public EarlierGame {
protected:
    // The database is settled before the balances are asked for, and those before a test begins.
    // The requests of both steps are then dropped.
    InventoryTest() {
        prepareLocalDatabase(layers().front_ui, [] {});
        game.settle();
        setTopValue();
        game.settle();
        (void)game.requests();
    }

    // Opens a grid from a list of records or from a named source such as "equip". The 50 ms let
    // the end callback run, which comes 30 ms after a large build.
    Group open(const Record& source, InventoryOptions options = {}) {
        const Group window = makeItemListWindow(layers().front_ui, source, {}, {}, std::move(options));
        game.wait(50);
        game.settle();
        return window;
    }

    // Looks at the server's account and not at the local table, so a test can check both sides of
    // a sale separately.
    [[nodiscard]] bool ownsEquip(int id) {
        for (const Record& piece : game.server().account(aid())["features"]["localdb"]["equips"].values())
            if (piece["id"].is(id)) return true;
        return false;
    }
};

// Keeps the order of the records, so it serves for checks of the order as well as of what is
// present.
std::vector<int> ids(const std::vector<Record>& records) {
    std::vector<int> result;
    for (const Record& record : records)
        result.push_back(record["id"].integer());
    return result;
}

TEST_F(InventoryTest, AThousandPiecesAreDrawnSortedByTheSavedSettings) {
    Record pieces = Record::list();
    // id % 4 spreads the pieces evenly over the numbers 1001 to 1004, 250 of each, and id % 7
    // gives powers 0 to 6, so the sort meets many ties.
    for (int id = 1; id <= 1000; ++id)
        pieces.push(Record::map({{"id", id}, {"no", 1001 + id % 4}, {"heroNo", 0}, {"power", id % 7}}));
    dataSaveSys(inventory::settingsFile, R"({"basis": {"orderField": "power", "order": "ASC", "sortViewRow": 6}})");
    int ended = 0;
    const Group window = open(pieces, {.endFunc = [&] { ++ended; }});
    const std::vector<Record> drawn = itemListRecords(window);
    ASSERT_EQ(drawn.size(), 1000U);
    EXPECT_EQ(ended, 1) << "30 ms after a build of 30 cells or more";
    // Neighbours may be equal: the order among pieces of the same power is not checked here.
    for (std::size_t index = 1; index < drawn.size(); ++index)
        ASSERT_LE(drawn[index - 1]["power"].number(), drawn[index]["power"].number()) << index;
    EXPECT_TRUE(game.shows("1000"));

    // This replaces the whole file, so the sort by power is gone as well and the default, falling
    // ids, applies. Two of the four item numbers have grade 3, which leaves 2 times 250 pieces. Id
    // 1000 has number 1001 and is kept, so it comes first.
    dataSaveSys(inventory::settingsFile, R"({"basis": {"gradeView": {"3": false}}})");
    const std::vector<Record> kept = itemListRecords(open(pieces));
    EXPECT_EQ(kept.size(), 500U) << "the grade-3 blade and bow are hidden";
    EXPECT_EQ(kept.front()["id"], 1000) << "newest first by default";
}

TEST_F(InventoryTest, OnlyTheFirstSquareOfColumnsSlidesIn) {
    Record pieces = Record::list();
    for (int id = 1; id <= 30; ++id)
        pieces.push(Record::map({{"id", id}, {"no", 1001}, {"heroNo", 0}}));
    // Made directly and not through open(), whose waiting would let the slide finish before the
    // cells are looked at.
    const Group window = makeItemListWindow(layers().front_ui, pieces);
    game.step(2);
    const auto alphaAt = [&](int place) {
        // With the newest first, place 0 holds id 30, so the cell at a place is named after 30
        // less that place.
        const Node cell = window.find(fmt::format("cell{}", 30 - place));
        EXPECT_TRUE(cell.alive()) << place;
        return cell.alpha();
    };
    // A cell slides in while its place divided by the columns is not above the columns. Place 16
    // gives exactly 4 and is still fading; 17 gives 4.25 and stands at full alpha at once. The
    // division keeps its fraction: rounded down to the row, 17 and 19 would give 4 and slide too.
    EXPECT_LT(alphaAt(16), 1) << "place 16 of four columns: 16 / 4 is not above 4";
    EXPECT_EQ(alphaAt(17), 1);
    EXPECT_EQ(alphaAt(19), 1) << "its row, 4, is not what counts";
}

TEST_F(InventoryTest, TheSettingsWindowSavesTheChoiceAndRebuildsTheGrid) {
    const Group window = open("equip", {.sortEquipType = true});
    EXPECT_EQ(ids(itemListRecords(window)), (std::vector<int>{15, 14, 13, 12, 11}));
    game.pressName("sortBT");
    game.press("レア度");
    game.press("昇順");
    // Confirming writes the file and rebuilds the grid inside the same window, so the handle taken
    // before stays good for reading the new order.
    game.pressName("settingsOk");
    game.wait(50);
    // A missing file becomes an empty text here, so the checks below fail on their values and not
    // on the read.
    const Record saved = Record::parse(dataLoadSys(inventory::settingsFile).value_or(""));
    EXPECT_EQ(saved["basis"]["orderField"], "grade");
    EXPECT_EQ(saved["basis"]["order"], "ASC");
    const std::vector<Record> sorted = itemListRecords(window);
    for (std::size_t index = 1; index < sorted.size(); ++index)
        EXPECT_LE(sorted[index - 1]["grade"].number(), sorted[index]["grade"].number());

    game.pressName("sortBT");
    game.press("レア度");
    game.tap(Popup{game.findName("inventorySettings").id()}.closeBt());
    game.settle();
    EXPECT_EQ(Record::parse(dataLoadSys(inventory::settingsFile).value_or(""))["basis"]["orderField"], "grade")
        << "closing discards the working copy";
}

TEST_F(InventoryTest, ABulkSaleSellsTheChosenPiecesOnTheServerAndLocally) {
    // Taken before the sale, as the gain is checked against it at the end.
    const double money = earlier().MONEY.value_or(0);
    const Group window = open("equip", {.equipsRemove = true, .bulkSale = true});
    game.pressName("bulkSale");
    game.pressName("cellequipsRemove");
    EXPECT_EQ(Text{game.findName("saleCount").id()}.text(), "0") << "the remove cell takes no part in a sale";
    // Piece 11 is being worn, so pressing it brings the message and does not choose it.
    game.pressName("cell11");
    EXPECT_TRUE(game.shows("装備中のものは売却できません"));

    // The refusal is set before the sale is sent. Afterwards piece 14 must still be on the server
    // and in the local table, since the table may change only when the server has agreed.
    game.server().setScriptFault("inventory.php", server::Fault::refusal("混み合っています"));
    game.pressName("cell14");
    EXPECT_EQ(Text{game.findName("saleCount").id()}.text(), "1");
    game.press("売却する");
    EXPECT_TRUE(game.shows("通信エラーが発生しました"));
    game.server().clearFaults();
    EXPECT_TRUE(ownsEquip(14));
    EXPECT_FALSE(loadEquipsData({{"id", 14}}).empty());

    // Piece 14 is still chosen after the refusal, so the sale is tried again without another press
    // on its cell.
    game.press("売却する");
    game.press("決定");
    game.wait(400);
    game.settle();
    game.press("OK");
    EXPECT_FALSE(ownsEquip(14));
    EXPECT_TRUE(loadEquipsData({{"id", 14}}).empty()) << "the local table follows";
    // The 400 gained are half of the bow's 800.
    EXPECT_EQ(earlier().MONEY.value_or(0), money + 400) << "half the bow's price";
    EXPECT_THAT(ids(itemListRecords(window)), testing::Not(Contains(14)));
}

TEST_F(InventoryTest, TheExpansionSpendsGemsForMorePlacesAndARefusalChangesNothing) {
    // Capacity and gems are read first because both are compared with their later values.
    const double capacity = earlier().EQUIPMAX.value_or(0);
    const std::int64_t gems = held(10002);
    open("equip", {.syozisu = true});
    // The server refuses as early as the question: the expand button brings the error and the gems
    // stay as they were.
    game.server().setScriptFault("inventory.php", server::Fault::refusal("混み合っています"));
    game.pressName("expandButton");
    EXPECT_TRUE(game.shows("通信エラー"));
    game.server().clearFaults();
    EXPECT_EQ(held(10002), gems);

    // The label of the owned count leads to the same question as the button. The price and new
    // capacity in it are checked before anything is agreed to.
    game.press("所持数：");
    EXPECT_TRUE(game.shows(fmt::format("ジェイル100個を使って\n装備の所持枠を拡張しますか？\n\n{} → {}(＋10)",
                                       Record(capacity).text(), Record(capacity + 10).text())));
    game.press("はい");
    game.settle();
    // The local capacity and the gems must both follow the reply: 10 places more for 100 gems
    // less.
    EXPECT_EQ(earlier().EQUIPMAX.value_or(0), capacity + 10);
    EXPECT_EQ(held(10002), gems - 100);
}

} // namespace
} // namespace torva::old

namespace torva::old {
namespace {

TEST_F(InventoryTest, ThePressOfTheRemoveCellLeavesTheGridOpen) {
    std::vector<InventoryPress> presses;
    // Opened directly, as open() passes no press callback and the press is what is tested here.
    const Group window =
        makeItemListWindow(layers().front_ui, "equip", {},
                           [&](const InventoryPress& press) { presses.push_back(press); }, {.equipsRemove = true});
    game.wait(50);
    game.settle();
    game.pressName("cellequipsRemove");
    // Asserted, because the checks below read the first press.
    ASSERT_EQ(presses.size(), 1U);
    // Both numbers are -1, which tells the caller that the remove cell was pressed and not a
    // piece.
    EXPECT_EQ(presses[0].itemID, -1);
    EXPECT_EQ(presses[0].itemNo, -1);
    EXPECT_GT(window.childCount(), 0) << "the caller closes the grid when it will";
}

TEST_F(InventoryTest, APressBrowsesTheDetailsRoundTheList) {
    Record stacks = Record::list();
    // The id equals the item number, so a cell can be pressed by its number, as in cell2402.
    for (const int no : {2401, 2402, 2403, 2501, 2601})
        stacks.push(Record::map({{"id", no}, {"no", no}, {"qty", 2}}));
    open(stacks);
    // Counts the detail windows on the layer, so that browsing can be shown to replace the window
    // instead of stacking another.
    const auto details = [&] {
        std::size_t windows = 0;
        for (const Node& child : layers().front_ui.children())
            windows += child.name() == "makeItemInfoWindow";
        return windows;
    };
    // No press callback was given, so the grid itself answers the press with the details.
    game.pressName("cell2402");
    EXPECT_EQ(details(), 1U);
    EXPECT_TRUE(game.shows("なめし革"));
    game.pressName("browseRight");
    game.wait(50);
    EXPECT_EQ(details(), 1U) << "one window at a time";
    // With the step above this makes five moves over five stacks, so the end of the list is passed
    // whichever way it is sorted.
    for (int step = 0; step < 4; ++step) {
        game.pressName("browseRight");
        game.wait(50);
    }
    EXPECT_EQ(details(), 1U);

    const Record bow = Record::map({{"no", 1004}});
    // The master is the same in both calls; the atk in the record alone raises the height from 130
    // to 255.
    EXPECT_EQ(itemInfoHeight(bow, getITEMMASTER(1004)), 130) << "equipment without atk";
    EXPECT_EQ(itemInfoHeight(Record::map({{"atk", 60}}), getITEMMASTER(1004)), 255);
    // Number 0 still returns a group, but an empty one, so the caller can use it without a check.
    EXPECT_EQ(makeItemInfoWindow(layers().front_ui, 0).childCount(), 0) << "no item number, no window";
}

} // namespace
} // namespace torva::old
