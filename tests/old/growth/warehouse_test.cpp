/*
 * Checks the rules of the warehouse: which tab lists what, how equipment is decorated and sorted,
 * what dismantling yields, when a unit can be composed, and how cells and revealed drops are laid
 * out. Most of them work on one user Record. The filing functions fold a server reply into it in
 * place, so the tests look at the record as well as at the returned value. Items, equipment and
 * roles are looked up in the master tables, which the fixture fills before a test runs.
 */
#include "core/game_state.hpp"
#include "old/growth/rules/warehouse.hpp"

#include "tests/old/growth/rules_fixture.hpp"

#include <gmock/gmock.h>

namespace torva::old::growth {
namespace {

class BoxReveal : public GrowthRules {};
class DismantleRules : public GrowthRules {};

/// A few items of each kind, two pieces of equipment and a unit with a variant.
class WarehouseRules : public GrowthRules {
protected:
    WarehouseRules() {
        // An item's `type` decides its tab. Equipment has a row here too, of type 8 with its
        // quality, besides the one in `equips`, where `type` means the kind of equipment.
        DB_MASTER_DATA().set("items", Record::parse(R"({
            "10001": {"no": 10001, "type": 1}, "10002": {"no": 10002, "type": 1}, "10013": {"no": 10013, "type": 1},
            "20101": {"no": 20101, "type": 6}, "40001": {"no": 40001, "type": 2, "price": [10001, 15]},
            "40004": {"no": 40004, "type": 5}, "55555": {"no": 55555, "type": 11},
            "100016": {"no": 100016, "type": 7}, "100018": {"no": 100018, "type": 9},
            "80001": {"no": 80001, "type": 8, "quality": 2, "info": "主砲"}, "80003": {"no": 80003, "type": 8, "quality": 1}})"));
        // `type_powerer` comes as a list in one row and as a plain number in the other.
        DB_MASTER_DATA().set("equips", Record::parse(R"({"80001": {"no": 80001, "type": 1, "type_powerer": [3, 1]},
                                                         "80003": {"no": 80003, "type": 2, "type_powerer": 2}})"));
        // 1018 is a variant of 18, so owning it must count as owning 18.
        DB_MASTER_DATA().set("roles",
                             Record::parse(R"({"16": {"no": 16, "base": 0}, "1018": {"no": 1018, "base": 18}})"));
        // The items carry no `hidden`, while the equipment does. Piece 5 has two `atk` entries to
        // be summed, and unit 1 wears it in slot 2.
        user = Record::parse(R"({
            "items": {"10001": {"no": 10001, "num": 500}, "10002": {"no": 10002, "num": 30},
                      "10013": {"no": 10013, "num": 4}, "20101": {"no": 20101, "num": 0},
                      "40001": {"no": 40001, "num": 7}, "40004": {"no": 40004, "num": 1}, "55555": {"no": 55555, "num": 2},
                      "100016": {"no": 100016, "num": 120}, "100018": {"no": 100018, "num": 100}},
            "equips": {"5": {"eid": 5, "resid": 80001, "hidden": 0, "status": [{"type": "atk", "val": 30},
                                                                              {"type": "atk", "val": 12},
                                                                              {"type": "crit", "val": 0},
                                                                              {"type": "luck", "val": 9}]},
                       "6": {"eid": 6, "resid": 80003, "hidden": 2}},
            "partners": {"1": {"pid": 1, "no": 1018, "equip_list": {"2": 5}}},
            "avatars": {}})");
    }

    static std::vector<int> numbers(const std::vector<Record>& list) {
        std::vector<int> found;
        for (const Record& entry : list)
            found.push_back(entry["no"].integer());
        return found;
    }

    Record user;
};

TEST_F(WarehouseRules, EachTabListsItsKindsAndTheCurrenciesNowhere) {
    // 10001 and 10002 share type 1 with 10013 and must still stay out, so the type alone does not
    // decide. 55555, of type 11, appears under no tab.
    EXPECT_THAT(numbers(selectForTab(Tab::Item, user)), testing::ElementsAre(10013, 20101));
    EXPECT_THAT(numbers(selectForTab(Tab::Material, user)), testing::ElementsAre(40001, 40004));
    EXPECT_THAT(numbers(selectForTab(Tab::Data, user)), testing::ElementsAre(100016, 100018));
    EXPECT_THAT(numbers(selectForTab(Tab::Equip, user)), testing::ElementsAre(80001, 80003));

    // It is selectForTab() that writes `hidden` into the user's items, so these checks rely on the
    // calls above. An item that had not been through it would not be drawn, even with some left.
    EXPECT_EQ(user["items"][20101]["hidden"].integer(), 2) << "none left";
    EXPECT_FALSE(isDrawn(user["items"][20101]));
    EXPECT_TRUE(isDrawn(user["items"][10013]));
    EXPECT_FALSE(isDrawn(user["equips"][6]));
    EXPECT_FALSE(isDrawn(Record::map({{"num", 1}}))) << "a record without `hidden`";
    EXPECT_EQ(shownCount(user["items"][10001], user), 530) << "coin counts the gems too";
}

TEST_F(WarehouseRules, APieceIsDecoratedWithItsMastersAndItsPositiveStatusSums) {
    Record piece = user["equips"][5];
    decorateEquip(piece);
    // A piece itself has only `resid`; its number, quality and item type are filled in from the
    // item's row.
    EXPECT_EQ(piece["no"].integer(), 80001);
    EXPECT_EQ(piece["quality"].integer(), 2);
    EXPECT_EQ(piece["item_type"].integer(), 8);
    // `masterData` is the `equips` row with the item's `info` added, since the `equips` row has
    // none of its own.
    EXPECT_EQ(piece["masterData"]["info"].text(), "主砲");
    EXPECT_EQ(piece["power_count"].integer(), 3) << "the first faction of a list";
    // The two entries add up: 30 + 12 = 42.
    EXPECT_EQ(piece["sortStatus"]["atk"].integer(), 42);
    EXPECT_EQ(piece["sortStatus"]["crit"].integer(), 0);
    // `luck` is left out in spite of its 9: a positive value is not enough for a status to be
    // summed.
    EXPECT_TRUE(piece["sortStatus"]["luck"].absent());
    EXPECT_EQ(sortValueOf(piece, defaultSortChoice(Tab::Equip)).integer(), 42);
}

TEST_F(WarehouseRules, PiecesOfOneNumberListedTogetherReadAsEachAlone) {
    // `equips` is a handle on the user's own record, so the pieces set here are seen by
    // selectForTab() below.
    Record equips = user.child("equips");
    // Pieces 5, 7 and 8 share the number 80001 but differ in status, and 8 has none at all.
    // Anything kept per number instead of per piece would show up as a difference.
    equips.set(7, Record::parse(R"({"eid": 7, "resid": 80001, "hidden": 0, "status": [{"type": "hp", "val": 5}]})"));
    equips.set(8, Record::parse(R"({"eid": 8, "resid": 80001, "hidden": 0})"));
    std::vector<Record> alone;
    for (const Record& piece : equips.values()) {
        // Decorating a clone leaves the user's pieces bare, so selectForTab() starts from the same
        // state.
        alone.push_back(piece.clone());
        decorateEquip(alone.back());
    }
    const std::vector<Record> listed = selectForTab(Tab::Equip, user);
    // The hidden piece 6 is listed as well; whether it shows is up to isDrawn().
    ASSERT_EQ(listed.size(), alone.size());
    for (const Record& piece : listed) {
        // Pieces are paired by `eid`, so the order of the list does not matter here.
        const auto same =
            std::ranges::find_if(alone, [&](const Record& own) { return own["eid"].is(piece["eid"].integer()); });
        ASSERT_NE(same, alone.end());
        EXPECT_EQ(piece.json(), same->json()) << piece["eid"].integer();
    }
    // Adding `info` to the shared row instead of a copy would leave it in the table for good.
    EXPECT_TRUE(DB_MASTER_DATA()["equips"][80001]["info"].absent()) << "the master row itself stays as it was";
}

TEST_F(WarehouseRules, CellsStandFiveToARowAndEquipmentRowsLieFurtherApart) {
    struct Case {
        int index;
        bool equipment;
        double x, y;
    };
    // Columns are 60 apart and rows 60, or 70 for equipment, with the first row at 30. Index 11 is
    // row 2, column 1: x = 60 and y = 30 + 2 * 70 = 170.
    const Case cases[] = {
        {0, false, 0, 30}, {4, false, 240, 30}, {5, false, 0, 90}, {5, true, 0, 100}, {11, true, 60, 170}};
    for (const Case& row : cases) {
        const Cell cell = cellOf(row.index, row.equipment);
        EXPECT_EQ(cell.x, row.x) << row.index;
        EXPECT_EQ(cell.y, row.y) << row.index;
    }
    EXPECT_EQ(tabNamed("DATA", false), Tab::Data);
    EXPECT_EQ(tabNamed("", false), Tab::Equip);
    EXPECT_EQ(tabNamed("EQUIP", true), Tab::Item) << "the tutorial opens on the items";
}

TEST_F(DismantleRules, YieldsAreTheDropsAndHalfOfPastCostsButCoin) {
    // The drop is chosen by type and quality together, so the second row must not add its 40003.
    const Record resolves = Record::parse(R"([{"type": 1, "quality": 2, "drop": [[40002, 4], [10004, 10]]},
                                              {"type": 1, "quality": 3, "drop": [[40003, 6]]}])");
    // Refunds cover the levels below the present one, for the same type and rarity. The 9 of level
    // 3 would show up if the present level counted, and the 40005 if the type were ignored. Halves
    // are rounded down level by level: 3 and 1 give 1 + 0, where their sum halved would give 2.
    const Record costs = Record::parse(R"([{"type": 1, "rare": 2, "level": 1, "cost": [[10001, 200], [40002, 3]]},
                                           {"type": 1, "rare": 2, "level": 2, "cost": [[10001, 400], [40002, 1]]},
                                           {"type": 1, "rare": 2, "level": 3, "cost": [[40002, 9]]},
                                           {"type": 2, "rare": 2, "level": 1, "cost": [[40005, 8]]}])");
    const auto piece = [](int level) {
        return Record::map({{"quality", 2}, {"strenlevel", level}, {"masterData", Record::map({{"type", 1}})}});
    };
    const auto flat = [](const std::vector<Yield>& yields) {
        std::vector<std::pair<int, double>> pairs;
        for (const Yield& yield : yields)
            pairs.emplace_back(yield.no, yield.count);
        return pairs;
    };
    using P = std::pair<int, double>;
    // At level 1 no cost lies in the past, so the drops stand alone. Refunds are appended and not
    // merged, which is why 40002 appears twice below.
    EXPECT_THAT(flat(dismantleYields(piece(1), resolves, costs)), testing::ElementsAre(P{40002, 4}, P{10004, 10}));
    // Levels 1 and 2 refunded: 3 / 2 and 1 / 2 round down to 1 and 0; the coin never.
    EXPECT_THAT(flat(dismantleYields(piece(3), resolves, costs)),
                testing::ElementsAre(P{40002, 4}, P{10004, 10}, P{40002, 1}));
    // A piece without `equip_num` counts as one.
    EXPECT_EQ(stackSize(Record::map()), 1);
    EXPECT_EQ(stackSize(Record::map({{"equip_num", 4}})), 4);
}

TEST_F(WarehouseRules, TakingAWornPieceApartUpdatesItsWearer) {
    Record piece = user["equips"][5];
    // The wearer is found through the piece's own `pid` and `slot`, which the fixture's piece
    // lacks.
    piece.set("pid", 1);
    piece.set("slot", 2);
    fileDismantling(user, piece, Record::parse(R"({"new_items": [{"no": 40002, "num": 3, "itid": 77}],
                                      "chara_status": {"fp": 10}, "chara_statusDetail": {}})"));
    // The value 2 takes the piece out of the drawn ones.
    EXPECT_EQ(piece["hidden"].integer(), 2);
    EXPECT_EQ(user["items"][40002]["itid"].integer(), 77);
    EXPECT_EQ(user["partners"][1]["status"]["fp"].integer(), 10);
    EXPECT_TRUE(user["partners"][1]["equip_list"]["2"].absent());

    // Three of four pieces go and the reply gives the one that is left, so the stack must stay and
    // not be hidden.
    Record stack = Record::map({{"equip_num", 4}, {"pid", 0}});
    fileDismantling(user, stack, Record::parse(R"({"sell_count": 3, "equip_num": 1})"));
    EXPECT_EQ(stack["equip_num"].integer(), 1);
    EXPECT_TRUE(stack["hidden"].absent());
}

TEST_F(WarehouseRules, AUnitIsComposedFromAHundredPiecesOfDataOfAUnitNotOwned) {
    EXPECT_EQ(unitOfData(100016), 16);
    EXPECT_EQ(unitComposition(16, 120, user), UnitComposition::Allowed);
    // One piece short of the hundred.
    EXPECT_EQ(unitComposition(16, 99, user), UnitComposition::TooFew);
    // A hundred pieces would be enough, so the answer comes from ownership, found through the
    // `base` 18 of 1018.
    EXPECT_EQ(unitComposition(18, 100, user), UnitComposition::Owned) << "owned as the variant 1018";
    // Until now unit 16 was not owned; an avatar with its number is enough to change that.
    user.child("avatars").set(3, Record::map({{"pid", 3}, {"no", 16}}));
    EXPECT_EQ(unitComposition(16, 120, user), UnitComposition::Owned) << "owned as an avatar";

    // `avatar_flag` decides whether the new unit goes to `avatars` or to `partners`; either way
    // its key is its `pid`.
    fileComposedUnit(user, Record::parse(R"({"getCharaData": {"pid": 12, "no": 1017, "avatar_flag": 1}})"));
    EXPECT_EQ(user["avatars"][12]["no"].integer(), 1017);
    fileComposedUnit(user, Record::parse(R"({"getCharaData": {"pid": 13, "no": 20, "avatar_flag": 0}})"));
    EXPECT_EQ(user["partners"][13]["no"].integer(), 20);
}

TEST_F(WarehouseRules, ASaleSetsTheMoneyItemAndAnOpeningLowersTheBoxesByWhatWasOpened) {
    // The reply holds new totals, not differences: `num` 0 replaces the 7 held, and `new_money`
    // becomes the count of 10004, which the user did not have before.
    fileSale(user,
             Record::parse(R"({"new_items": [{"no": 40001, "num": 0}], "target_moneyNo": 10004, "new_money": 105})"));
    EXPECT_EQ(user["items"][40001]["num"].integer(), 0);
    EXPECT_EQ(user["items"][10004]["num"].integer(), 105);
    // A price is a pair of currency and amount for one item; all seven bring 7 * 15 = 105.
    const Price price = priceOf(_getMaster("items", 40001));
    EXPECT_EQ(price.no, 10001);
    EXPECT_EQ(price.each * 7, 105);

    // The opened box is a record of its own beside the user's stack, so both start at 250. The
    // opening must lower the stack as well as return what is left.
    Record box = Record::map({{"no", 20101}, {"num", 250}});
    user["items"][20101].set("num", 250);
    EXPECT_EQ(fileBoxOpening(user, box, Record::parse(R"({"open_num": 100, "new_items": []})")), 150);
    EXPECT_EQ(user["items"][20101]["num"].integer(), 150);
    EXPECT_EQ(fileBoxOpening(user, box, Record::map()), 149) << "one box when the reply does not say";
    // 149 - 9 is already the 140 that the reply states; lowering once more would give 131.
    EXPECT_EQ(
        fileBoxOpening(user, box,
                       Record::parse(R"({"open_num": 9, "new_items": [{"no": 20101, "num": 140, "itid": 20101}]})")),
        140)
        << "the box's own stack among the new items is what is left, not lowered once more";
    EXPECT_EQ(user["items"][20101]["num"].integer(), 140);
}

TEST_F(BoxReveal, OffersItsWayOutOnceTheLastDropHasShownAndAtOnceWithNone) {
    // With no drops dropShown() is never called, so the way out has to be open from the start.
    RevealProgress none(0);
    EXPECT_TRUE(none.confirmReady());
    RevealProgress two(2);
    // dropShown() returns true for the last drop, here the second of two.
    EXPECT_FALSE(two.dropShown());
    EXPECT_FALSE(two.confirmReady());
    EXPECT_TRUE(two.dropShown());
    EXPECT_TRUE(two.confirmReady());
    EXPECT_EQ(revealScroll(15), 0) << "three rows fit";
    // Five drops fill a row, so the sixteenth begins a fourth one, and the view scrolls by that
    // row's 60.
    EXPECT_EQ(revealScroll(16), 60);
    EXPECT_EQ(revealRows(16), 4);
}

} // namespace
} // namespace torva::old::growth
