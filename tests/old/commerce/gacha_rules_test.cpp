/*
 * Checks the rules of the gacha and the B shop as plain functions: a record goes in, parsed from
 * JSON or built by cost(), and a value comes out, with no scene or server running. In these
 * records a list counts from 1, while the entries of a byte offer count from 0. Missing fields are
 * part of the input: several tests pin down what a rule falls back on.
 */
#include "core/game_state.hpp"
#include "old/commerce/rules/byte_shop_rules.hpp"
#include "old/commerce/rules/gacha_rules.hpp"

#include <gtest/gtest.h>

namespace torva::old::commerce {
namespace {

Record cost(std::initializer_list<Record> entry) {
    return Record::list(std::vector<Record>(entry));
}

TEST(GachaRules, ACostEntryReadsItsDrawsAndBadge) {
    // Two fields are enough: the draws fall back on 1 and the badge on an empty text.
    const GachaCost single = readCost(cost({10002, 50}));
    EXPECT_EQ(single.item, 10002);
    EXPECT_EQ(single.amount, 50);
    EXPECT_EQ(single.draws, 1);
    EXPECT_TRUE(single.badge.empty());
    const GachaCost ten = readCost(cost({10002, 450, 10, "10ren"}));
    EXPECT_EQ(ten.draws, 10);
    EXPECT_EQ(ten.badge, "10ren");
}

// The coin of the earlier numbering is 10001: its price is met from the coins alone, not from coins and crystals.
TEST(GachaRules, EachCurrencyIsHeldInItsOwnRecord) {
    // totalDia is larger than the coins, so a rule that read it would give 2031050 instead of
    // 2001000. A currency without an entry, here 10004, counts as 0.
    const Record user = Record::parse(
        R"({"totalDia": 2031050, "items": {"10001": {"no": 10001, "num": 2001000}, "10002": {"no": 10002, "num": 30}}})");
    EXPECT_EQ(heldFor(currency::coin, user), 2001000);
    EXPECT_EQ(heldFor(currency::crystal, user), 30);
    EXPECT_EQ(heldFor(10004, user), 0);
}

TEST(GachaRules, TheQuestionOffersWhatTheHoldingsAllow) {
    struct Case {
        int item;
        double held;
        DrawChoice choice;
    };
    // Exactly the price is enough: 50 of 50 draws, 49 does not. When short, 10000, 10001 and 10002
    // lead to buying, while 10004 leaves nothing but to close.
    for (const Case& c : {Case{10002, 50, DrawChoice::Draw}, Case{10002, 49, DrawChoice::BuyFirst},
                          Case{10000, 0, DrawChoice::BuyFirst}, Case{10001, 10, DrawChoice::BuyFirst},
                          Case{10004, 49, DrawChoice::CloseOnly}, Case{10004, 50, DrawChoice::Draw}})
        EXPECT_EQ(drawChoice({.item = c.item, .amount = 50}, c.held), c.choice) << c.item << " " << c.held;
}

// A gacha whose first button pays in crystals and whose second pays in coin: the coin shortfall leads to the
// permanent tab, whatever the first entry pays in.
TEST(GachaRules, TheShopTabFollowsThePressedButtonsCost) {
    // costs[1] is the crystal entry. Were the first entry read for each button, the coin entries
    // costs[2] and costs[3] would give shopTabCharge as well.
    const Record costs = Record::parse(R"([[10002, 50, 1], [10001, 1000, 1], [10000, 1000, 1]])");
    EXPECT_EQ(shopTabFor(readCost(costs[2])), shopTabNormal);
    EXPECT_EQ(shopTabFor(readCost(costs[3])), shopTabNormal);
    EXPECT_EQ(shopTabFor(readCost(costs[1])), shopTabCharge);
}

TEST(GachaRules, ANewMoneyRecordIsMadeWithItsNumberAsNo) {
    Record user = Record::parse(R"({"items": {}})");
    fileNewMoney(user, Record::parse(R"({"target_moneyNo": 10004, "new_money": 40})"));
    EXPECT_EQ(user["items"][10004], Record::parse(R"({"no": 10004, "num": 40})"));
    EXPECT_TRUE(user["items"][10004]["NO"].absent());
    // new_money is the new balance and not a gain: 40 becomes 30, not 70. The reply without
    // target_moneyNo, below, adds no entry.
    fileNewMoney(user, Record::parse(R"({"target_moneyNo": 10004, "new_money": 30})"));
    EXPECT_EQ(user["items"][10004]["num"].number(), 30);
    fileNewMoney(user, Record::parse(R"({"new_money": 1})"));
    EXPECT_EQ(user["items"].size(), 1);
}

TEST(GachaRules, AResultWithoutAQuantityIsCalledByItsNameAlone) {
    EXPECT_EQ(resultCaption("アオイ", {}), "アオイ");
    EXPECT_EQ(resultCaption("コイン", Record(500)), "コイン x500");
}

TEST(GachaRules, TheRevealsStopAtTheFirstGapAndTheBackgroundFollowsTheRarity) {
    // The keys are followed from 1 upwards and 3 is missing, so 4 is left out although it is
    // there.
    const Record data = Record::parse(R"({"1": {"reward_no": 1}, "2": {"reward_no": 2}, "4": {"reward_no": 4}})");
    EXPECT_EQ(revealedResults(data).size(), 2U);
    EXPECT_TRUE(revealedResults({}).empty());
    // The picture's number is the rarity plus 1, and a missing rarity counts as 0.
    EXPECT_EQ(resultBackground(Record(1)), "contract_bg2");
    EXPECT_EQ(resultBackground(Record(3)), "contract_bg4");
    EXPECT_EQ(resultBackground({}), "contract_bg1");
}

TEST(GachaRules, TheEventGachaOfTheNumberIsTheOneLeftOpen) {
    const Record normal = Record::parse(R"([{"no": 1, "name": "n1"}, {"no": 5, "name": "n5"}])");
    const Record event = Record::parse(R"([{"no": 5, "name": "e5"}])");
    // Number 5 stands in both lists, and the event's entry wins; 1 is found in the normal list,
    // and -1 in neither.
    EXPECT_EQ(gachaToOpen(normal, event, 5)["name"].text(), "e5");
    EXPECT_EQ(gachaToOpen(normal, event, 1)["name"].text(), "n1");
    EXPECT_TRUE(gachaToOpen(normal, event, -1).absent());
    EXPECT_FALSE(showsEventList("event", Record::list()));
    EXPECT_TRUE(showsEventList("event", event));
}

TEST(GachaRules, TheCommitPlateNeedsAllItsFields) {
    EXPECT_TRUE(
        hasCommitPlate(Record::parse(R"({"tab": 2, "needCount": 10, "change_time": 5, "commit_text": ["SR"]})")));
    EXPECT_FALSE(hasCommitPlate(Record::parse(R"({"tab": 2, "needCount": 10, "change_time": 5})")));
    EXPECT_FALSE(hasCommitPlate(Record::parse(R"({"tab": 1, "needCount": 10, "change_time": 5, "commit_text": []})")));
    EXPECT_EQ(commitText(Record::parse(R"(["SR", "SSR"])")), "SR or SSR");
    EXPECT_EQ(commitText(Record::parse(R"(["SR"])")), "SR");
    EXPECT_EQ(secondsUntil(100, 160), 0);
}

TEST(GachaRules, RatesCutLongNamesAndHideSmallCounts) {
    EXPECT_EQ(cutRewardName("あいうえお"), "あいうえお");
    // The limit is six characters, not bytes, of which each of these takes three in UTF-8. A name
    // of exactly six already gets the dots; one of five stays as it is.
    EXPECT_EQ(cutRewardName("あいうえおか"), "あいうえおか...");
    EXPECT_EQ(cutRewardName("あいうえおかき"), "あいうえおか...");
    EXPECT_EQ(shownRewardCount(Record(1)), 0);
    EXPECT_EQ(shownRewardCount(Record(0)), 0);
    EXPECT_EQ(shownRewardCount(Record(2)), 2);
    EXPECT_EQ(
        listedGenres(Record::parse(R"([{"name": "a", "items": []}, {"name": "b"}, {"name": "c", "items": [{}]}])"))
            .size(),
        1U);
    const Record role = Record::parse(R"({"start_skill": 3})");
    EXPECT_FALSE(skillNeedsRemodel(3, role));
    EXPECT_TRUE(skillNeedsRemodel(4, role));
}

TEST(ByteShopRules, OwnershipFollowsThePositionAndTheOfferNeedsBothLists) {
    // The key in chara_get_data is a position in contract_gains, counted from 1, and not a role.
    // So "2" marks the second entry, role 7, as owned, and the first is not owned though its role
    // is 2.
    const Record reply = Record::parse(R"({"chara_get_data": {"2": 1},
        "contract_gains": [{"role": 2, "limit": 1, "price": [10005, 100]}, {"role": 7, "limit": 0, "price": [10005, 50]}]})");
    const auto offer = readByteOffer(reply);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->byteNo, defaultByteNo);
    EXPECT_FALSE(offer->entries[0].owned);
    EXPECT_TRUE(offer->entries[1].owned);
    EXPECT_EQ(exchangeQuestion(offer->entries[0], "アオイ"), "B 100個をアオイに変換しますか？");
    EXPECT_EQ(exchangeQuestion(offer->entries[1], "X"),
              "B 50個をXに変換しますか？\nすでに所持しているユニットのためデータに変換されます");
    // Without chara_get_data there is no offer; with both present, even empty, there is one.
    EXPECT_FALSE(readByteOffer(Record::parse(R"({"contract_gains": []})")));
    EXPECT_EQ(readByteOffer(Record::parse(R"({"byte_no": 10009, "chara_get_data": {}, "contract_gains": []})"))->byteNo,
              10009);
}

} // namespace
} // namespace torva::old::commerce
