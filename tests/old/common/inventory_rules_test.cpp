/*
 * Checks the rules behind the inventory grid without drawing it: sorting and its labels, filters,
 * cell sizes, saved settings, who may wear a piece, browsing, and sale and expansion texts. Most
 * cases feed small records straight to a rule and compare the answer. The settings test alone
 * starts a game, since it goes through the saved file.
 */
#include "core/saved_files.hpp"
#include "old/common/equipment/inventory_rules.hpp"
#include "tests/support/game.hpp"

namespace torva::old::inventory {
namespace {

// Works on a clone, so setting the three fields leaves the record passed as extra as it was.
Record row(int id, int no, int grade, Record extra = Record::map()) {
    Record record = extra.clone();
    record.set("id", id);
    record.set("no", no);
    record.set("grade", grade);
    return record;
}

// Keeps the order of the records, which lets a sorted list be compared as a plain list of ids.
std::vector<int> ids(const std::vector<Record>& records) {
    std::vector<int> result;
    for (const Record& record : records)
        result.push_back(record["id"].integer());
    return result;
}

TEST(InventoryRules, SortsByTheSavedFieldWithTiesInItemNumberOrder) {
    // Ids 2 and 3 share grade 5 and differ in item number, which makes them the tie. By item
    // number the order is 4, 2, 3, 1.
    const std::vector<Record> list{row(1, 30, 2, Record::map({{"color", 3}})), row(2, 10, 5), row(3, 20, 5),
                                   row(4, 5, 1)};
    struct Case {
        const char* entry;
        std::vector<int> order;
    };
    // In both grade rows id 2 comes before id 3: a tie goes by rising item number even when the
    // order is DESC. An entry without a field gives the plain item number order. The one record
    // with a color, id 1, is last in that order, so the color row ends there too.
    const Case cases[] = {
        {R"({"orderField": "grade", "order": "DESC"})", {2, 3, 1, 4}},
        {R"({"orderField": "grade", "order": "ASC"})", {4, 1, 2, 3}},
        {R"({"orderField": "id", "order": "DESC"})", {4, 3, 2, 1}},
        {R"({"orderField": "color", "order": "DESC"})", {4, 2, 3, 1}}, // the first record lacks it: item numbers
        {R"({})", {4, 2, 3, 1}},
    };
    for (const Case& test : cases) {
        // Sorting works in place, so each case starts from a fresh copy of the unsorted list.
        std::vector<Record> records = list;
        sortRecords(records, Record::parse(test.entry));
        EXPECT_EQ(ids(records), test.order) << test.entry;
    }
    const Record byColor = Record::parse(R"({"orderField": "color", "orderFieldName": "鍛錬度"})");
    // The label shows the stored value less one, 3 becoming 2, as with a refine grade. A record
    // without the field gets an empty label.
    EXPECT_EQ(sortLabel(list[0], byColor, {}), "鍛錬度 2");
    EXPECT_EQ(sortLabel(list[1], byColor, {}), "");
    const Record heroes = Record::parse(R"({"101": {"name": "アルト・ヴァイス"}})");
    const Record byWearer = Record::parse(R"({"orderField": "heroNo"})");
    // Sorted by wearer, the label is the hero's name up to the middle dot.
    EXPECT_EQ(sortLabel(Record::map({{"heroNo", 101}}), byWearer, heroes), "アルト");
    // While the list is sorted by wearer, a piece with hero number 0, worn by nobody, is left out.
    EXPECT_FALSE(passesFilter(Record::map({{"heroNo", 0}}), Record::map({{"type", 1}}), byWearer, true));
}

TEST(InventoryRules, FiltersHiddenGradesAttributesAndTypesAndSizesTheGrid) {
    // A false entry hides its grade, attribute or type, while a true or absent one lets it pass.
    // The values tested come from the master, as the record itself is empty.
    const Record entry = Record::parse(R"({"gradeView": {"6": false}, "attributeView": {"2": false, "3": true},
                                           "equipTypeView": {"101": false}})");
    const Record record = Record::map();
    EXPECT_FALSE(passesFilter(record, Record::map({{"type", 1}, {"grade", 6}}), entry, true));
    EXPECT_FALSE(passesFilter(record, Record::map({{"type", 1}, {"attribute", 2}}), entry, true));
    EXPECT_TRUE(passesFilter(record, Record::map({{"type", 1}, {"attribute", 3}}), entry, true));
    EXPECT_FALSE(passesFilter(record, Record::map({{"type", 101}}), entry, true));
    EXPECT_TRUE(passesFilter(record, Record::map({{"type", 101}}), entry, false)) << "types only for equipment lists";
    EXPECT_FALSE(passesFilter(record, Record::map({{"name", "x"}}), entry, false)) << "no type";

    // The saved number of columns is held between 4 and 7: 3 becomes 4, 9 becomes 7 and 5 stays.
    for (const auto& [saved, columns] : std::vector<std::pair<int, int>>{{3, 4}, {9, 7}, {5, 5}})
        EXPECT_EQ(columnsOf(Record::map({{"sortViewRow", saved}})), columns);
    // Without a setting there are four columns, and (308 - 4 - 15) / 4 gives cells of 72.25. Six
    // columns use other margins, (308 - 10 - 12) / 6, about 47.67.
    const GridGeometry four = gridGeometry({}, 308);
    EXPECT_DOUBLE_EQ(four.cell, (308 - 4 - 15) / 4.0);
    const GridGeometry six = gridGeometry(Record::map({{"sortViewRow", 6}}), 308);
    EXPECT_DOUBLE_EQ(six.cell, (308 - 10 - 12) / 6.0);
}

TEST(InventoryRules, ReadsTheSavedSettingsWithTextKeysAsNumbers) {
    Game game;
    dataSaveSys(settingsFile, R"({"basis": {"gradeView": {"6": false}, "sortViewRow": 5}})");
    const Record settings = loadSettings();
    // isBool proves that the entry was found under its text key. An absent entry would also count
    // as not set, so the next check alone would not tell.
    ASSERT_TRUE(settings["basis"]["gradeView"]["6"].isBool());
    EXPECT_FALSE(settings["basis"]["gradeView"]["6"].isSet());
    EXPECT_EQ(settings["basis"]["sortViewRow"].integer(), 5);
    // Text that does not parse yields an empty map, so callers can go on reading fields from it.
    dataSaveSys(settingsFile, "not json");
    EXPECT_TRUE(loadSettings().isMap());
    EXPECT_TRUE(loadSettings().empty());
    Record entry = Record::map();
    fillDefaultOrder(entry);
    EXPECT_EQ(entry["orderField"], "id");
    EXPECT_EQ(entry["order"], "DESC");
}

TEST(InventoryRules, TellsWhatAHeroMayWear) {
    // The kinds a hero can wear are bracketed numbers in one text, so a type is looked for among
    // them.
    const Record hero = Record::parse(R"({"weaponType": "[1][2]", "armorType": "[101][201]", "gender": "m"})");
    struct Case {
        const char* master;
        bool wearable;
        std::string message;
    };
    // Type 102 is missing from the armor list and is refused without a message, while 301 passes
    // although neither list names it. A piece kept for certain heroes is refused to hero 101
    // unless 101 is listed. In the last row both limits fail, and the message about the sex is the
    // one given.
    const Case cases[] = {
        {R"({"type": 102})", false, ""},
        {R"({"type": 301})", true, ""},
        {R"({"type": 2})", true, ""},
        {R"({"type": 5})", false, ""},
        {R"({"type": 1, "onlyEquip": "[102]"})", false, "装備できない限定装備です"},
        {R"({"type": 1, "onlyEquip": "[101]"})", true, ""},
        {R"({"type": 1, "onlyEquip": "[102]", "onlySex": "[f]"})", false, "このキャラクターには装備できません"},
    };
    for (const Case& test : cases) {
        const Wearability result = wearabilityOf(Record::parse(test.master), hero, 101);
        EXPECT_EQ(result.wearable, test.wearable) << test.master;
        EXPECT_EQ(result.message, test.message) << test.master;
    }
    // The label comes from onlySex and is filled for this type as well.
    EXPECT_EQ(wearabilityOf(Record::parse(R"({"type": 301, "onlySex": "[f]"})"), hero, 101).sexLabel, "女性専用");
}

TEST(InventoryRules, BrowsesRoundTheListPastTheRemoveCell) {
    // Places count from 1, and the last argument is the direction: 1 goes on, 2 goes back. The
    // remove cell holds place 1 and has no details to show, so the round runs over places 2 to 4.
    const std::vector<Record> list{Record::map({{"type", "equipsRemove"}}), row(1, 1, 1), row(2, 2, 1), row(3, 3, 1)};
    EXPECT_EQ(browse(list, 2, 2), 4) << "back past the remove cell to the last";
    EXPECT_EQ(browse(list, 4, 1), 2) << "on from the last to place 2";
    EXPECT_EQ(browse(list, 2, 1), 3);
    // Without a remove cell place 1 takes part, so the round of two goes from 2 to 1 and back.
    const std::vector<Record> plain{row(1, 1, 1), row(2, 2, 1)};
    EXPECT_EQ(browse(plain, 2, 1), 1);
    EXPECT_EQ(browse(plain, 1, 2), 2);
}

TEST(InventoryRules, TotalsHalfPricesAndAsksForTheExpansion) {
    const std::vector<Record> selected{Record::map({{"master", Record::map({{"price", 301}})}}),
                                       Record::map({{"master", Record::map({{"price", 1000}})}})};
    // Half of 301 + 1000 is 650.5; the total is not rounded here.
    EXPECT_DOUBLE_EQ(saleTotal(selected), 650.5);
    // The price is what the reply would leave of the gems held, 1000 - 900 = 100, and the gain is
    // 60 - 50 = 10 places.
    const Record reply = Record::map({{"aequipMax", 60}, {"bequipMax", 50}, {"gem", 900}});
    EXPECT_EQ(expansionQuestion(reply, 1000, 50),
              "ジェイル100個を使って\n装備の所持枠を拡張しますか？\n\n50 → 60(＋10)");
}

} // namespace
} // namespace torva::old::inventory
