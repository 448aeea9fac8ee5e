/*
 * Checks the home's decisions on parsed replies alone: where a server link leads, which purchase
 * offer is made, and which login bonus pages a reply holds. Each rule takes a record and returns a
 * plain value, so no game is started. The inputs mix numbers with numbers written as text, and
 * both must be read alike.
 */
#include "scenes/home/rules/login_bonus_page.hpp"
#include "scenes/home/rules/purchase_offer.hpp"
#include "scenes/home/rules/server_link.hpp"

#include <gtest/gtest.h>

namespace torva::home {
namespace {

TEST(HomeRules, LinksCarryTheirPostAndStopAtLevelGates) {
    struct Case {
        const char *entry, *link, *post;
        int gateText;
    };
    // Level and arena_open are text here and must be compared as numbers: 9 is below 15, although
    // "9" sorts after "15". Guild opens at exactly 9, so its gate is inclusive, and worldRaid
    // needs 10.
    const Record user = Record::parse(R"({"level":"9","guild_open":9,"arena_open":"15","world_open":10})");
    for (const Case& each : {
             Case{R"({"link":-1})", "", "", 0},
             Case{R"({"link":"guild"})", "guild", "", 0},
             Case{R"({"link":"arena","linkcase":[]})", "arena", "", 6010},
             Case{R"({"link":"quest","linkcase":["stageNo","12"]})", "quest", R"({"stageNo":12})", 0},
             Case{R"({"link":"quest","linkcase":["view","worldRaid"]})", "quest", R"({"view":"worldRaid"})", 2019},
         }) {
        const ServerLink target = ServerLink::of(Record::parse(each.entry));
        EXPECT_EQ(target.link, each.link);
        EXPECT_EQ(target.post, Record::parse(each.post)) << each.entry;
        // A link without a gate yields the default gate, whose text is 0; that is what 0 means in
        // the table.
        EXPECT_EQ(target.gateFor(user).value_or(LevelGate{}).text, each.gateText) << each.entry;
    }
}

TEST(HomeRules, TheFirstOfferThatAppliesIsMade) {
    struct Case {
        int firstpay, limitpay, flag;
        std::string picture;
        bool claimable;
    };
    // With firstpay at 1 the limitpay decides: 100 still gives the first charge, now claimable,
    // while 1 gives the mix picture from chargeData. The pack picture comes with limitpayFlag set.
    for (const Case& each : {Case{0, 0, 0, "first_charge", false}, Case{1, 100, 0, "first_charge", true},
                             Case{1, 1, 0, "mix", false}, Case{2, 99, 1, "pack", true}}) {
        const auto offer = purchaseOfferFor(
            Record::map({{"firstpay", each.firstpay},
                         {"limitpay", each.limitpay},
                         {"limitpayFlag", each.flag},
                         {"chargeData", Record::map({{"image_pop_mix", "mix"}, {"image_pop", "pack"}})}}));
        EXPECT_EQ(offer.value().popupImage, "image/document/pops/" + each.picture + ".png");
        EXPECT_EQ(offer.value().claimable, each.claimable) << each.picture;
    }
    EXPECT_FALSE(purchaseOfferFor(Record::parse(R"({"firstpay":2,"limitpay":100})")));
    EXPECT_FALSE(purchaseOfferFor(Record::parse(R"({"firstpay":1,"limitpay":5})")));
}

TEST(HomeRules, LoginBonusPagesFindTodaysCellByTheirOwnOffset) {
    // The title "NULL" is a text, not a missing value, and must give way to the standard title. An
    // empty charas list likewise leads to presenter 9.
    Record reply = Record::parse(R"({"loginBonus":[{"login":20,"title":"NULL","charas":[]},{"login":5},{"login":1}],
                                     "loginBonus2":[[],[]],"loginCount":10,"loginCount2":2,"itemUpdate":[]})");
    const auto pages = loginBonusPages(reply);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].turnsSheet);
    EXPECT_EQ(pages[0].title, "ログインボーナス");
    EXPECT_EQ(pages[0].presenter, 9);
    // The second page follows loginCount2, so its cell is 2 whatever loginCount says.
    EXPECT_EQ(pages[1].todayCell, 2);

    // Without itemUpdate there are no pages, even though both lists are still in the reply.
    reply.erase("itemUpdate");
    EXPECT_TRUE(loginBonusPages(reply).empty());
}

} // namespace
} // namespace torva::home
