#include "base/receipt.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class EarlierPurchases : public ServerTest {
protected:
    static std::string proofOf(std::string_view product, std::string_view transaction) {
        return "&receipt@" + receipt::write({fmt::format("com.example.torva.{}", product), std::string(transaction)}) +
               "&signature@0";
    }

    /// The daily, weekly and total charge, and the first-purchase state of the user record.
    std::vector<std::int64_t> standing() {
        return {server.ask(aid, "reqcode@4801&type@3")["cahrge"].integer64(),
                server.ask(aid, "reqcode@4805&type@4")["cahrge"].integer64(),
                server.ask(aid, "reqcode@4801&type@2")["cahrge"].integer64(),
                server.ask(aid, "reqcode@103")["first_pay"].integer64()};
    }

    int aid = server.makeAccount({.earlier = true});
};

TEST_F(EarlierPurchases, EachCreditedStorePurchaseCountsOnceTowardTheBonus) {
    ASSERT_EQ(standing(), (std::vector<std::int64_t>{0, 0, 0, 0}));
    const std::string own = "&key@`id` = " + std::to_string(aid);
    const struct {
        std::string name;
        std::function<void()> purchase;
        std::int64_t charged;
    } purchases[] = {
        {"crystals", [&] { (void)server.ask(aid, "reqcode@4081&chageType@2" + proofOf("2", "c1")); }, 300},
        {"pack of crystals", [&] { (void)server.ask(aid, "reqcode@4076&id@1" + proofOf("pack1", "p1")); }, 300},
        {"gem sale",
         [&] {
             (void)server.ask(aid, gemReceipt("g1", "torva.old.gem1000"));
             const std::int64_t gems = held(aid, old::item::gem);
             (void)server.ask(aid, fmt::format("findCase@save&table@players{}&values@diamond={}", own, gems + 1000));
         },
         1000},
    };
    std::int64_t total = 0;
    for (const auto& [name, purchase, charged] : purchases) {
        // The reply is lost and the purchase is sent again: it is credited, and counted, once.
        purchase();
        purchase();
        total += charged;
        EXPECT_EQ(standing(), (std::vector<std::int64_t>{total, total, total, 1})) << name;
    }

    EXPECT_TRUE(server.ask(aid, "reqcode@4800")["new_items"].present());
    (void)server.ask(aid, "reqcode@4081&chageType@1" + proofOf("1", "c2"));
    EXPECT_EQ(standing()[3], 2) << "a claimed first-purchase bonus stays claimed";

    // A pack of other goods is a purchase still, and the next day's charge starts afresh.
    const int other = server.makeAccount({.earlier = true});
    (void)server.ask(other, "reqcode@4076&id@2" + proofOf("pack2", "p2"));
    EXPECT_EQ(server.ask(other, "reqcode@103")["first_pay"].integer(), 1);
    now += secondsPerDay;
    EXPECT_EQ(standing()[0], 0);
    EXPECT_EQ(standing()[2], total + 60);
}

using EarlierGachas = ServerTest;

/// The tutorial moves on after a single draw on any banner, and its squad step waits for a unit to place beside the
/// first: the guided draw brings that unit whichever gacha it is drawn on, the coin gacha as well.
TEST_F(EarlierGachas, TheTutorialsSingleDrawOnAnyBannerBringsTheUnitThatTheSquadStepPlaces) {
    constexpr int unitGacha = 1;
    constexpr int coinGacha = 2;
    constexpr int placedBackUnit = 22;
    for (const int gacha : {unitGacha, coinGacha}) {
        const int player = server.makeAccount({.tutorialState = 5, .earlier = true});
        ASSERT_GE(held(player, old::item::coin), 1000) << "the coin gacha's single draw is paid";
        std::vector<int> units;
        const Record reply = server.ask(player, fmt::format("reqcode@4402&flag@{}&count@1", gacha));
        for (const Record& partner : reply["getPartners"].values())
            units.push_back(partner["no"].integer());
        EXPECT_THAT(units, testing::ElementsAre(placedBackUnit)) << "gacha " << gacha;
    }
}

} // namespace
} // namespace torva::server
