/*
 * Runs the shop's rules as plain functions over records parsed from JSON literals, without opening
 * a game. A test builds its input inline, hands it to the rule and compares the entries, order or
 * number that comes back. numbersOf cuts a list of records down to one integer field in list
 * order, so a whole lineup can be matched as a row of numbers.
 */
#include "scenes/common/charge_bonus.hpp"
#include "scenes/shop/rules/entrance.hpp"
#include "scenes/shop/rules/product.hpp"
#include "scenes/shop/rules/store_goods.hpp"

#include <gmock/gmock.h>

namespace torva::shop {
namespace {

using testing::ElementsAre;

std::vector<int> numbersOf(const std::vector<Record>& rows, std::string_view field = "no") {
    std::vector<int> numbers;
    for (const Record& row : rows)
        numbers.push_back(row[field].integer());
    return numbers;
}

TEST(ShopRules, AnEntryFollowsItsSwitchItsPeriodAndTheMembership) {
    Record overview = Record::parse(R"({"shop_list": {"arena": "", "chara": 0, "normal": false, "guild": 1},
        "guild_shop": {"end_time": 5}, "arena_shop": [],
        "shop_parameter": [{"type": "chara", "image": "a"}, {"type": "chara", "image": "b"}]})");
    const std::vector<Entry> entries = entriesOf(overview);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_THAT(entries[0].banners, ElementsAre("a", "b"));
    EXPECT_EQ(entries[1].state, Entry::State::Open);
    EXPECT_EQ(entries[1].renewal, 5);
    EXPECT_EQ(entries[2].state, Entry::State::NotHeld);

    // The same record is changed in place: without a guild_user the entry was Open, and a gid of 0
    // turns it to NeedsGuild.
    overview.child("guild_user").set("gid", 0);
    EXPECT_EQ(entriesOf(overview)[1].state, Entry::State::NeedsGuild);
}

TEST(ShopRules, PaidCrystalsCountWithoutARecordOfFreeOnes) {
    const Record user = Record::parse(R"({"items": {"10002": {"no": 10002, "num": 100}}})");
    // The balance of 10001 takes in the 100 held under 10002, though 10001 has no row; 10000 has
    // none either and gets nothing.
    EXPECT_EQ(spendable(user, 10001), 100);
    EXPECT_EQ(spendable(user, 10000), 0);
}

TEST(ShopRules, EachListHasItsOrder) {
    const Record charas = Record::parse(R"([{"no": 2, "order": 2, "getFlag": 1, "chara_no": 7},
        {"no": 3, "order": 3, "chara_no": 8}, {"no": 1, "order": 1, "chara_no": 7}])");
    const Record classes = Record::parse(R"({"7": {"class_type": 4}})");
    // The product with getFlag goes last despite its order of 2, giving 1, 3, 2. The filter for
    // class 4 then drops number 3, whose character 8 has no class record.
    EXPECT_THAT(numbersOf(charaLineup(charas, classes, allClasses)), ElementsAre(1, 3, 2));
    EXPECT_THAT(numbersOf(charaLineup(charas, classes, 4)), ElementsAre(1, 2));

    EXPECT_THAT(numbersOf(packLineup(Record::parse(R"([{"no":1,"order":1},{"no":2,"order":3},{"no":3,"order":2}])"))),
                ElementsAre(1, 3, 2));
    // These are the same three packs as above, arranged differently. Above they came out by rising
    // order, here by falling order, so the arrangement of the input matters as well as the order
    // values.
    EXPECT_THAT(numbersOf(packLineup(Record::parse(R"([{"no":2,"order":3},{"no":1,"order":1},{"no":3,"order":2}])"))),
                ElementsAre(2, 3, 1));

    const Record trade = Record::parse(R"({"refreshmaster": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
        "refresh_shop": [{"no": "4", "canBuy": 1}, {"no": 2, "canBuy": 0}, {"no": 1, "canBuy": 1}]})");
    // Number 2 drops out by its canBuy of 0 and number 3 for want of a refresh_shop row. The text
    // "4" still matches id 4, and the result follows refreshmaster, not refresh_shop.
    EXPECT_THAT(numbersOf(coinTradeLineup(trade), "id"), ElementsAre(1, 4));
}

TEST(ShopRules, TheEventShopSellsBoostersAndEquipmentOneAtATime) {
    for (const auto& [type, most] : {std::pair{2, 1}, {3, 1}, {5, 5}})
        EXPECT_EQ(eventProduct(Record::map({{"item_type", type}, {"count", 5}})).maxCount, most);
}

TEST(ShopRules, ANumberBeyondItsKindBuysNoOtherKindsProduct) {
    using enum StoreKind;
    for (const StoreGoods goods : {StoreGoods{Crystals, 7}, {Monthly, 3}, {Monthly, 0}, {Pack, 42}})
        EXPECT_EQ(listPositionOf(goods), 0);
    // Positions 1 to 49 must survive the way to goods and back, which leaves 0 free to mean no
    // position.
    for (int position = 1; position <= 49; ++position)
        EXPECT_EQ(listPositionOf(goodsAtPosition(position)), position);
}

TEST(ShopRules, ARunningCampaignAloneDecidesTheChargeBonus) {
    // With limitpayFlag set, the presence of chargeData decides, even against firstpay; without
    // the flag a limitpay changes nothing and firstpay must be 1.
    for (const auto& [user, due] : {std::pair{R"({"firstpay":1})", true},
                                    {R"({"firstpay":0})", false},
                                    {R"({"firstpay":1,"limitpay":50,"limitpayFlag":1})", false},
                                    {R"({"firstpay":2,"limitpay":50,"limitpayFlag":1,"chargeData":{}})", true},
                                    {R"({"firstpay":1,"limitpay":100})", true},
                                    {R"({"firstpay":2,"limitpay":100})", false}})
        EXPECT_EQ(chargeBonusDue(Record::parse(user)), due) << user;
}

} // namespace
} // namespace torva::shop
