/*
 * Tests selling, wearing and locking of items by sending requests for one account and comparing
 * replies, holdings and the whole account record. The requests name pieces by numbers that follow
 * from the order of the grants in the fixture.
 */
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class Inventory : public ServerTest {
protected:
    /// With the gun that the tutorial brings, the pieces 1 to 4 are a gun, an exclusive gun and two of armour.
    Inventory() {
        // The order fixes the numbers: 70019 becomes piece 2, and the two of 70004 become 3 and 4.
        server.withPlayer(uid, [](Player& player) { player.grant({{70019}, {70004, 2}, {2001}, {502}}); });
    }

    Record ask(std::string_view request) { return server.ask(uid, "reqcode@" + std::string(request)); }

    const int uid = server.makeAccount();
};

TEST_F(Inventory, ASalePaysInTheRightCurrencyAndUndressesTheWearer) {
    const auto coins = held(uid, item::coin);
    // Worn first, so that the empty equip list below is the work of the sale.
    ask("807&eid@1&charaNo@101");
    const Record reply = ask("812&eid@1,2");
    EXPECT_EQ(held(uid, item::coin), coins + 100);
    EXPECT_GT(held(uid, item::exclusiveCoin), 0);
    EXPECT_EQ(reply["chara"][1]["equip"], Record::list());
}

TEST_F(Inventory, TheSecondArmourTakesTheFreeSlot) {
    ask("807&eid@3&charaNo@101");
    EXPECT_TRUE(ask("807&eid@4&charaNo@101")["is_equip_eid"].absent());
    // Taking off names the piece that leaves the slot: 4, so it had not replaced piece 3.
    EXPECT_EQ(ask("807&genre@3&charaNo@101&eid@-1")["is_equip_eid"], 4);
}

TEST_F(Inventory, RefusesWhatIsNotAllowedAndChangesNothing) {
    ASSERT_EQ(ask("900&charaType@3&charaNo@3")["lock"], 1);
    ASSERT_EQ(ask("900&charaType@2&charaNo@2001")["lock"], 1);
    server.editAccount(uid, [](Record& account) {
        account.set("equip_max", 500);
        account["stacks"].set(item::freeCrystal, 99);
    });
    // Taken after the locks and edits, so a difference at the end can come from the refused
    // requests alone.
    const Record before = server.account(uid);
    for (const char* request :
         {"812&eid@1,3", "812&eid@1,1", "812&eid@1,99", "812&eid@", "911&fid@1", "900&charaType@4&charaNo@1",
          "807&eid@2&charaNo@101", "807&genre@9&charaNo@101&eid@1", "803&fid@7&charaNo@101",
          "814&charaNo@101&avatarNo@502", "805&charaNo@1&skillNo@100021&skillIndex@1&skillType@1",
          "806&teamNo@1&itemSlot@1&itemNo@60001", "1006", "1006&possessionType@2"})
        EXPECT_NE(errorOf(ask(request)), "") << request;
    EXPECT_EQ(server.account(uid), before);
}

} // namespace
} // namespace torva::server
