/*
 * Sends shop requests to an in-memory server and checks what each purchase grants, costs or
 * refuses. Tests begin with a veteran account, which some swap for a plain or tutorial one first.
 * Balances are read through held, and time passes only when a test moves now.
 */
#include "base/receipt.hpp"
#include "localserver/player/stages.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class ShopServer : public ServerTest {
protected:
    // Any error text counts, whatever its reason, and a request that is not refused has taken
    // effect, so the order of calls matters.
    bool refuses(std::string_view request) { return !errorOf(server.ask(uid, request)).empty(); }

    static std::string proofOf(const std::string& suffix, const std::string& transaction) {
        return "&receipt@" + receipt::write({"com.example.torva." + suffix, transaction}) + "&signature@0";
    }

    int presentsTitled(std::string_view title) {
        int count = 0;
        server.withPlayer(uid, [&](Player& player) {
            for (const Record& present : waitingPresents(player))
                count += present["title"].is(title) ? 1 : 0;
        });
        return count;
    }

    int uid = server.makeAccount({.veteran = true});
};

TEST_F(ShopServer, LimitsHoldUntilTheCounterIsRenewed) {
    const std::string purchase = "reqcode@1214&type@2&productNo@5&num@";
    for (const char* count : {"0", "-1", "6"})
        EXPECT_TRUE(refuses(purchase + count));
    // The refused counts used up nothing: all 5 still go through, and then even 1 more is over the
    // limit.
    EXPECT_FALSE(refuses(purchase + "5"));
    EXPECT_TRUE(refuses(purchase + "1"));
    EXPECT_EQ(held(uid, item::raidCoin), 50);

    // The moment of end_time itself already counts as renewed.
    now = server.ask(uid, "reqcode@1200")["world_shop"]["end_time"].integer64();
    EXPECT_FALSE(refuses(purchase + "1"));
}

TEST_F(ShopServer, TheUnionShopFollowsMembershipAndLevel) {
    uid = server.makeAccount();
    // Coins come first, so that the refusal before joining a union cannot be for want of them.
    server.withPlayer(uid, [](Player& player) { player.grant(item::gvgCoin, 1000); });
    EXPECT_TRUE(refuses("reqcode@1214&type@1&productNo@1&num@1"));
    ASSERT_FALSE(refuses("reqcode@1701&name@白銀"));
    EXPECT_FALSE(refuses("reqcode@1214&type@1&productNo@1&num@1"));
    EXPECT_TRUE(refuses("reqcode@1214&type@1&productNo@12&num@1")) << "needs level 2";
}

TEST_F(ShopServer, TheTutorialMayRepeatAPurchaseButPaysOnce) {
    uid = server.makeAccount({.tutorialState = 20});
    const auto pieces = held(uid, 10012);
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(server.ask(uid, "reqcode@1219&id@102&num@1&tutorialState@30")["new_chara"][1]["no"].integer(), 102);
    // Both replies name the character, but the price of 10 pieces is taken once.
    EXPECT_EQ(held(uid, 10012), pieces - 10);
    EXPECT_TRUE(refuses("reqcode@1219&id@102&num@1"));
}

TEST_F(ShopServer, AStagesFirstClearPutsItsCharacterOnSale) {
    uid = server.makeAccount();
    server.withPlayer(uid, [](Player& player) { player.grant(10012, 500); });
    const int listed = server.ask(uid, "reqcode@1218")["shopmaster"].size();
    EXPECT_TRUE(refuses("reqcode@1219&id@110&num@1"));
    server.withPlayer(uid, [](Player& player) { markCleared(player, 105); });
    EXPECT_EQ(server.ask(uid, "reqcode@1218")["shopmaster"].size(), listed + 1);
    EXPECT_FALSE(refuses("reqcode@1219&id@110&num@1"));
}

TEST_F(ShopServer, AReceiptBuysItsOwnProductOnceWhateverTheLimit) {
    const auto before = held(uid, item::paidCrystal);
    // A receipt for another product is refused, yet its transaction "a" still pays for the right
    // product below.
    EXPECT_TRUE(refuses("reqcode@1212&chageType@6" + proofOf("1", "a")));
    EXPECT_TRUE(refuses("reqcode@1212&chageType@1&receipt@0&signature@0"));
    EXPECT_TRUE(refuses("reqcode@1212&chageType@1"));
    for (const char* transaction : {"a", "a", "b"})
        EXPECT_FALSE(server.ask(uid, "reqcode@1204&id@1" + proofOf("beginner1", transaction))["getFairys"].empty());
    // Three requests succeed but two pay: the second "a" is answered like the first and adds no
    // crystals, so the gain is 2 * 480 = 960.
    EXPECT_EQ(held(uid, item::paidCrystal), before + 2 * 480);
    EXPECT_TRUE(refuses("reqcode@1204&id@1"));
}

TEST_F(ShopServer, APassBringsOneRewardADayUntilItEnds) {
    EXPECT_FALSE(refuses("reqcode@1215&id@1"));
    // The clock stands at day 0, 1, 1 and 30: the first two requests bring a present each, the
    // third repeats a day, and by the fourth the pass has ended.
    for (const int days : {0, 1, 0, 29}) {
        now += days * secondsPerDay;
        (void)server.ask(uid, "reqcode@300");
    }
    EXPECT_EQ(presentsTitled("月間パス"), 2);
    // Left in the box while a request in no language was served, they are named in the language that reads the box.
    const std::vector<Record> box = server.ask(uid, "reqcode@2004&language@tw")["present"].values();
    EXPECT_EQ(std::ranges::count_if(box, [](const Record& present) { return present["title"].is("月卡"); }), 2);
    EXPECT_FALSE(refuses("reqcode@1215&id@1"));
}

TEST_F(ShopServer, EachChargeBonusNeedsItsOwnPayment) {
    for (int month = 0; month < 2; ++month) {
        EXPECT_TRUE(refuses("reqcode@1216&"));
        EXPECT_FALSE(refuses("reqcode@1210&id@1"));
        EXPECT_FALSE(refuses("reqcode@1216&"));
        EXPECT_TRUE(refuses("reqcode@1216&"));
        // From 1 May, 31 days lead to 1 June, where the round opens with a refusal again: May's
        // payment does not carry over.
        now += 31 * secondsPerDay;
    }
}

} // namespace
} // namespace torva::server
