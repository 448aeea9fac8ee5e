/*
 * Checks item descriptions, equipment type names and status bars against tables of inputs and
 * expected results, and the recipe check and the hero screen's mark against a small set of
 * masters. The recipe fixture loads those masters before each of its tests; the tests then swap in
 * a stock or a hero through fillPlayerTable and ask again. Each load takes the place of the rows
 * before it, so a later step sees just the last stock and the last hero.
 */
#include "core/earlier_masters.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/recipe_check.hpp"
#include "old/common/equipment/status_bar.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(ItemTexts, DescribesAnItemByItsTypeOrItsStatuses) {
    Game game;
    struct Case {
        Record item;
        bool force;
        std::string expected;
    };
    // Zero statuses get no line, so def 0 is missing from the first text. The price 2001 is told
    // as 1,000: half, rounded down. With force set the statuses are written even for a type that
    // has a text of its own, and without any status the result is empty.
    const Case cases[] = {
        {Record::map({{"type", 3}, {"atk", 120}, {"def", 0}, {"ac", 5}}), false, "+120\n強靭度+5\n"},
        {Record::map({{"type", 2501}, {"price", 2001}}), false, "商人に1,000銀貨で売却ができる"},
        {Record::map({{"type", 2501}, {"price", 2001}, {"acBreak", 3}}), true, "強靭削り+3\n"},
        {Record::map({{"type", 2501}, {"price", 2001}}), true, ""},
        {Record::map({{"type", 302}, {"luck", 5}}), false, "装備品"},
        {Record::map({{"type", 1105}}), false, "鎧の昇華に必要となる専用素材"},
        {Record::map({{"type", 2701}, {"value", 150}}), false, "鍛錬素材に使用すると150EXP獲得する"},
        {Record::map({{"type", 1207}}), false, ""},
        {Record::map({{"name", "型なし"}}), false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeDescription(c.item, c.force), c.expected) << c.item.json();

    EXPECT_EQ(descriptionTable().size(), 23u);
    EXPECT_EQ(descriptionTable("keyIndex")["acBreak"], "強靭削り");
    EXPECT_TRUE(descriptionTable("other").empty());
    EXPECT_EQ(getAttributionTable().size(), 6);
}

TEST(ItemTexts, NamesEquipmentTypesInThreeWords) {
    struct Case {
        Record type, mode;
        std::string expected;
    };
    // Numbers may come as text, so type "7" with mode "1" is understood. A mode that is no number
    // counts as none: type 1 with 何か gives sword.
    const Case cases[] = {
        {7, {}, "knuckle"}, {"7", "1", "拳"},         {7, 3, "weapon"},   {101, {}, ""}, {101, 2, "armor"},
        {204, 1, "竜装頭"}, {302, 1, "アクセサリー"}, {303, 2, "amulet"}, {10, 1, ""},   {{}, 3, ""},
        {"剣", 1, ""},      {1, "何か", "sword"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkEquipTypeName(c.type, c.mode), c.expected) << c.type.json() << " " << c.mode.json();
}

/// Item masters and stocks for the recipe check: 2403 is made of 2 x 2401 and 1 x 2402, and 2404 of 2 x 2403.
class RecipeCheck : public testing::Test {
protected:
    void SetUp() override {
        earlier().AID = 1;
        Record items = Record::list();
        const auto master = [&](int no, std::string recipe, int level = 1) {
            items.push(Record::map({{"no", no}, {"type", 2401}, {"recipe", recipe}, {"equipLevel", level}}));
        };
        master(2401, "");
        master(2402, "");
        master(2403, R"({"recipe":[{"no":2401,"qty":2},{"no":2402,"qty":1}]})", 20);
        master(2404, R"({"recipe":{"no":2403,"qty":2}})");
        master(2405, R"({"recipe":[{"no":2401,"qty":1},{"no":2403,"qty":1}]})");
        master(60101, "");
        // Takes the place of the sixth row pushed just above, because the helper can give neither
        // type 3101 nor the soul count of 30 that recruiting hero 101 takes.
        items.set(6, Record::map({{"no", 60101}, {"type", 3101}, {"soul", 30}}));
        const Record heroes = Record::list(
            {Record::map({{"no", 101}, {"name", "アルト"}}), Record::map({{"no", 102}, {"name", "リーネ"}})});
        const Record layouts = Record::list({Record::map({{"no", 102}, {"slot1no", 2403}, {"slot2no", 2405}})});
        ASSERT_TRUE(fillMasterTables(Record::map(
            {{"result", "OK"},
             {"tables",
              Record::map({{"itemMasters", items}, {"heroMasters", heroes}, {"heroSlotMasters", layouts}})}})));
    }

    static void stock(std::initializer_list<std::pair<int, int>> stacks) {
        Record rows = Record::map({{"result", "OK"}});
        for (const auto& [no, qty] : stacks)
            rows.push(Record::map({{"no", no}, {"qty", qty}}));
        ASSERT_TRUE(fillPlayerTable("items", rows));
    }

    static void own(Record hero) {
        ASSERT_TRUE(fillPlayerTable("heroes", Record::map({{"result", "OK"}, {"1", hero}})));
    }

    Game game;
};

TEST_F(RecipeCheck, SetsFromStockOrCraftsFromTheIngredients) {
    struct Case {
        // Braced straight into the array of aggregates, the lists live as long as `cases`; a Case
        // filled by assignment would point at pairs already gone.
        std::initializer_list<std::pair<int, int>> stacks;
        int item, level;
        Composition expected;
    };
    // Level 0 leaves the level out of the check: 2403 needs 20, yet gives Equip at 0 and
    // EquipLvShort at 10. Crafting draws on one running stock. For 2404 the first 2403 takes two
    // of three 2401 and leaves one, too few for the second; 2405 needs 1 + 2 = 3 of 2401 in all.
    const Case cases[] = {
        {{{2403, 1}}, 2403, 0, Composition::Equip},
        {{{2403, 1}}, 2403, 10, Composition::EquipLvShort},
        {{{2401, 3}, {2402, 1}}, 2403, 0, Composition::Craft},
        {{{2401, 3}, {2402, 1}}, 2403, 5, Composition::CraftLvShort},
        {{{2401, 1}, {2402, 1}}, 2403, 0, Composition::None},  // A is short and has no recipe
        {{{2402, 1}}, 2403, 0, Composition::None},             // no stack of A at all
        {{{2401, 4}, {2402, 2}}, 2404, 0, Composition::Craft}, // one ingredient record, crafted twice
        {{{2401, 3}, {2402, 2}}, 2404, 0, Composition::None},  // the second craft finds A drawn down
        {{{2401, 3}, {2402, 1}}, 2405, 0, Composition::Craft}, // A drawn for the ingredient and for itself
        {{{2401, 2}, {2402, 1}}, 2405, 0, Composition::None},
        {{{2401, 9}}, 9999, 0, Composition::None}, // no master at all
    };
    for (const Case& c : cases) {
        stock(c.stacks);
        EXPECT_EQ(compositionName(compositionCheck(c.item, c.level)), compositionName(c.expected)) << c.item;
    }
}

TEST_F(RecipeCheck, MarksTheHeroScreenWhenAHeroHasWork) {
    EXPECT_EQ(heroRankUpSoul(4), 150);
    EXPECT_EQ(heroRankUpSoul(5), 99999);
    EXPECT_EQ(heroRankUpSoul(0), 99999);
    EXPECT_EQ(dragonSoulLvUpNum(4), 50);
    EXPECT_EQ(dragonSoulLvUpNum(5), std::nullopt);

    // Runs the check and looks for the mark it hangs under the root, so each call also acts on
    // what the previous one left there.
    const auto marked = [&] {
        equipCheckFunc(game.root());
        return game.root().find("sign_hero").alive();
    };
    stock({{60101, 29}});
    EXPECT_FALSE(marked());
    stock({{60101, 30}});
    const int before = game.root().childCount();
    EXPECT_TRUE(marked()); // hero 101 can be recruited
    EXPECT_TRUE(marked());
    EXPECT_EQ(game.root().childCount(), before + 1); // the mark replaces the one shown before

    stock({{2403, 1}});
    // Level 30 meets the 20 that 2403 asks for, and hero 102's layout wants 2403 in slot 1; the 7
    // means that slot 2 is taken.
    own(Record::map({{"no", 102}, {"lv", 30}, {"rank", 4}, {"slot1no", 0}, {"slot2no", 7}}));
    EXPECT_TRUE(marked()); // its empty first slot can be set
    own(Record::map({{"no", 102}, {"lv", 30}, {"rank", 4}, {"slot1no", 2403}, {"slot2no", 7}}));
    EXPECT_FALSE(marked());
    stock({{60102, 150}});
    EXPECT_TRUE(marked()); // rank 4 to 5 takes 150
    // Rank 5 has no further step: its cost is 99999, so the same 150 souls no longer mark the
    // screen.
    own(Record::map({{"no", 102}, {"lv", 30}, {"rank", 5}, {"slot1no", 2403}, {"slot2no", 7}}));
    EXPECT_FALSE(marked());
}

} // namespace
} // namespace torva::old

namespace torva::old {
namespace {

TEST(StatusBar, FillsAQuarterForEachShareOfTheScaleAndVeilsAValueAboveIt) {
    Game game;
    struct Case {
        std::string key;
        double value;
        int filled;
        bool veiled;
    };
    // A quarter begins as soon as the share before it is passed: on atk's scale of 40, 10 fills
    // one and 11 two, and defLUC's scale is 100. Above the scale the count reaches 5 and a fifth
    // child, the veil, is added; a negative value gives a negative count and keeps the four
    // children.
    const Case cases[] = {{"atk", 10, 1, false},     {"atk", 11, 2, false},    {"atk", 40, 4, false},
                          {"atk", 41, 5, true},      {"defLUC", 25, 1, false}, {"defLUC", 26, 2, false},
                          {"defLUC", 100, 4, false}, {"defLUC", 101, 5, true}, {"atk", 0, 0, false},
                          {"atk", -20, -2, false}};
    for (const Case& c : cases) {
        StatusRating rating{c.key, c.value};
        const Group bar = newStatusRect(game.root(), rating);
        EXPECT_EQ(rating.filled, c.filled) << c.key << " " << c.value;
        EXPECT_EQ(bar.childCount(), c.veiled ? 5 : 4) << c.key << " " << c.value;
        bar.remove();
    }
}

} // namespace
} // namespace torva::old
