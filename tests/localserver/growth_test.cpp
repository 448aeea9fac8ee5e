/*
 * Checks the requests that raise heroes, skills and classes. They must refuse what the account
 * doesn't hold, keep to the rank's level cap and use up no more items than needed. The tests grant
 * items directly through the player and then compare what is left.
 */
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class Growth : public ServerTest {
protected:
    Record ask(std::string_view request) { return server.ask(uid, "reqcode@" + std::string(request)); }

    const int uid = server.makeAccount();
};

TEST_F(Growth, RefusesWhatIsNotOwnedOrPaidForAndChangesNothing) {
    // Some requests need an item in hand, so that they are refused for the reason under test and
    // not merely for an empty stock.
    server.withPlayer(uid, [](Player& player) { player.grant({{2001}, {10022, 1}}); });
    const Record before = server.account(uid);
    for (const char* request :
         {"901&charaNo@101", "902&charaNo@101&costNo@4", "903&charaNo@112", "904&charaNo@101&skillType@1&level@2",
          "904&charaNo@101&skillNo@100011&skillType@1&level@1", "904&charaNo@1&skillNo@100021&skillType@1&level@1",
          "907&charaNo@1&skillNo@100021&skillType@1&level@1", "906&teamNo@1&classNo@6", "906&teamNo@1&classNo@101",
          "908&teamNo@1&classNo@6", "909&charaNo@101&itemNo@10030&count@6", "909&charaNo@101&itemNo@10030&count@-1",
          "909&charaNo@101&itemNo@10030&count@1&maxLevel@1", "910&fid@1&itemNo@10030&count@1",
          "912&charaNo@101&itemNum@1"}) {
        EXPECT_NE(errorOf(ask(request)), "") << request;
        // Compared inside the loop, so that a change is reported with the request that made it.
        // The negative count matters most here: subtracting -1 would add an item.
        for (const char* part : {"stacks", "charas", "fairys"})
            EXPECT_EQ(server.account(uid)[part], before[part]) << request;
    }
}

TEST_F(Growth, TheRanksCapHoldsWhateverTheRequestSays) {
    server.withPlayer(uid, [](Player& player) { player.grant(10032, 8); });
    // The request claims a cap of 100 and brings eight items, but the level ends at 20, the cap
    // that the server works out itself.
    EXPECT_EQ(ask("909&charaNo@101&itemNo@10032&count@8&maxLevel@100")["chara"]["level"], 20);
}

TEST_F(Growth, AGiftGrantsEveryLevelPassedAndKeepsTheSpareCandy) {
    server.withPlayer(uid, [](Player& player) { player.grant(10023, 300); });
    const Record reply = ask("912&charaNo@101&itemNum@300");
    // One request passes several levels and must collect the rewards of each, not just of the last
    // one. Of the 300 candies 225 are used, and 75 stay with the player.
    EXPECT_EQ(reply["lv_up_info"]["reward"].size(), 8);
    EXPECT_EQ(held(uid, 10023), 75);
}

} // namespace
} // namespace torva::server
