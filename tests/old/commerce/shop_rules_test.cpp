/*
 * Checks the shop's rule functions on small parsed records, with no scene or server: which tab
 * opens, how many of an item can be bought, what a lineup offers and how bought items are written
 * back into the user record.
 */
#include "old/commerce/rules/shop_rules.hpp"

#include <gtest/gtest.h>

namespace torva::old::commerce {
namespace {

// The number may come as text, as "3" does. An unknown number or a post without tabsend falls back
// to Limit, while no post at all opens Charge.
TEST(ShopRules, TheEntryTabFollowsThePost) {
    struct Case {
        std::optional<Record> post;
        ShopTab tab;
    };
    for (const Case& c : {Case{Record::parse(R"({"tabsend": 1})"), ShopTab::Normal},
                          Case{Record::parse(R"({"tabsend": 2})"), ShopTab::Limit},
                          Case{Record::parse(R"({"tabsend": "3"})"), ShopTab::Charge},
                          Case{Record::parse(R"({"tabsend": 4})"), ShopTab::Limit}, Case{Record::map(), ShopTab::Limit},
                          Case{std::nullopt, ShopTab::Charge}})
        EXPECT_EQ(entryTab(c.post), c.tab) << (c.post ? c.post->json() : "none");
}

TEST(ShopRules, BothCrystalItemsPayACrystalPriceAndNoOther) {
    const Record user =
        Record::parse(R"({"items": {"10002": {"num": 60}, "11002": {"num": 40}, "10001": {"num": 5}}})");
    // The two crystal items are added, 60 + 40 = 100, whichever of them the price names: one at
    // 100, two at 50. Item 10001 has its own 5 alone, and an item the user lacks counts as 0.
    EXPECT_EQ(largestCount(10002, 100, user), 1);
    EXPECT_EQ(largestCount(11002, 50, user), 2);
    EXPECT_EQ(largestCount(10001, 100, user), 0);
    EXPECT_EQ(largestCount(10005, 1, user), 0);
}

TEST(ShopRules, TheCountControlsStayBetweenOneAndTheLargest) {
    constexpr int largest = 3;
    // Steps past an end stop there: 1 + 10 stops at 3, and 3 - 10 stops at 1.
    EXPECT_EQ(stepCount(1, CountStep::PlusTen, largest), 3);
    EXPECT_EQ(stepCount(3, CountStep::MinusTen, largest), 1);
    EXPECT_EQ(stepCount(1, CountStep::MinusOne, largest), 1);
    EXPECT_EQ(stepCount(3, CountStep::PlusOne, largest), 3);
    EXPECT_EQ(stepCount(1, CountStep::Max, largest), 3);
    EXPECT_EQ(stepCount(25, CountStep::MinusTen, 40), 15);
    EXPECT_EQ(stepCount(5, CountStep::PlusTen, 40), 15);
}

TEST(ShopRules, TheLineupsShowOnlyWhatIsOffered) {
    const Record renovates = Record::parse(R"({"1": {"id": 1}, "2": {"id": 2}, "3": {"id": 3}})");
    const Record offers = Record::parse(R"([{"id": 1, "canBuy": 1}, {"id": 2, "canBuy": 0}])");
    // Item 1 alone remains: item 2 has canBuy 0 and item 3 has no offer.
    ASSERT_EQ(limitedLineup(renovates, offers).size(), 1U);
    const Record gifts = Record::parse(R"({"1": {"no": 1, "order": 2, "open_time": 10, "close_time": 100},
        "2": {"no": 2, "order": 1, "open_time": 10, "close_time": 100},
        "3": {"no": 3, "order": 3, "open_time": 60, "close_time": 100}})");
    const Record state = Record::parse(R"({"1": {"rest_times": 1}, "2": {"rest_times": 0}, "3": {"rest_times": 2}})");
    // At time 50, pack 2 has no purchases left and pack 3 opens at 60, which leaves pack 1.
    const std::vector<Record> packs = packsOnSale(gifts, state, 50);
    ASSERT_EQ(packs.size(), 1U);
    EXPECT_EQ(packs[0]["no"].integer(), 1);
    // The gap must be more than 300: 1300 against 1000 is not enough, 1301 is.
    EXPECT_FALSE(showsRefresh(1300, 1000));
    EXPECT_TRUE(showsRefresh(1301, 1000));
}

TEST(ShopRules, NewItemsAreFiledWithTheirNumber) {
    Record user = Record::parse(R"({"items": {"2901": {"no": 2901, "num": 1}}})");
    updateItem(user,
               Record::parse(R"({"new_items": [{"item_no": 2901, "new_qty": 4}, {"item_no": 2401, "new_qty": 5}]})"));
    // new_qty replaces the count, so 1 becomes 4 and not 5. An item not yet held gets a new entry
    // with its number as well as its count.
    EXPECT_EQ(user["items"][2901]["num"].number(), 4);
    EXPECT_EQ(user["items"][2401], Record::parse(R"({"no": 2401, "num": 5})"));
}

} // namespace
} // namespace torva::old::commerce
