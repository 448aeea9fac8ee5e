/*
 * Checks the life of a battle: a start takes the fuel and opens a sortie, and a result closes and
 * pays it. Requests 600 and 601 serve ordinary stages, while 616 and 617 reach the tower, for
 * which a small host is registered here. That host can refuse a sortie, change its stage and add
 * to the reply.
 */
#include "localserver/player/stages.hpp"
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

// `admit` runs at the start and `onResult` when the battle is over. Team 2 is turned away, which
// gives the tests a refusal that comes from the host. The drop written into the sortie must
// survive until the result, where it is paid as 7 of item 10046.
void hostTower(Registry& registry) {
    registry.hostBattles(BattleKind::Tower,
                         {.admit = [](Player& player, Sortie& sortie) -> Refused {
                              if (player.call().integer("teamNo") == 2) return Refusal{"閉鎖中"};
                              sortie.stage.set("drop", Record::parse("[[10046, 7]]"));
                              return std::nullopt;
                          },
                          .onResult = [](Player&, const Sortie&, const BattleOutcome& outcome,
                                         Record& reply) { reply.set("first", outcome.firstClear); }});
}

class BattleServer : public ServerTest {
protected:
    BattleServer() : ServerTest(hostTower) {}

    Record ask(std::string_view request) { return server.ask(uid, request); }

    const int uid = server.makeAccount();
};

TEST_F(BattleServer, AWinCostsFuelAndPaysOnce) {
    const auto fuel = held(uid, item::stamina);
    const auto crystals = held(uid, item::freeCrystal);
    const std::string win = "reqcode@601&stageNo@101&result@win";
    // No battle has been started yet, so a win has nothing to close.
    EXPECT_NE(errorOf(ask(win)), "");

    EXPECT_EQ(ask("reqcode@600&stageNo@101&teamNo@1")["team_data"].size(), 3);
    EXPECT_EQ(held(uid, item::stamina), fuel - 4);
    // A result for another stage, or under another request code, is refused and must leave the
    // open sortie alone: the proper win right after it still counts.
    EXPECT_NE(errorOf(ask("reqcode@601&stageNo@305&result@win")), "");
    EXPECT_NE(errorOf(ask("reqcode@623&stageNo@101&result@win")), "");
    const Record result = ask(win);
    // The team is shown as it fought, at level 1, and the level reached by the win stands apart in
    // `level_up_chara`.
    EXPECT_EQ(result["team_data"][1]["level"], 1);
    EXPECT_EQ(result["level_up_chara"][1]["level"], 2);
    EXPECT_NE(errorOf(ask(win)), "");

    // The stage is won again to show that first-clear drops come once. The 30 crystals checked
    // below are the total of both wins.
    ask("reqcode@600&stageNo@101&teamNo@1");
    EXPECT_TRUE(ask(win)["drop_first"].empty());
    EXPECT_EQ(held(uid, item::freeCrystal), crystals + 30);
}

TEST_F(BattleServer, RefusesWhatCannotStartAndChargesAContinue) {
    // Covers a stage that is no number, a daily stage asked for without `isDaily`, a team number
    // out of range, and the tower team that the host refuses.
    for (const char* start : {"reqcode@600&stageNo@nil&teamNo@1", "reqcode@600&stageNo@1011&teamNo@1",
                              "reqcode@600&stageNo@101&teamNo@5", "reqcode@616&teamNo@2"})
        EXPECT_NE(errorOf(ask(start)), "") << start;

    const auto crystals = held(uid, item::freeCrystal);
    ask("reqcode@600&stageNo@1011&teamNo@1&isDaily@1");
    ask("reqcode@611");
    EXPECT_EQ(held(uid, item::freeCrystal), crystals - 50);
    // Asking 501 with `is_battle@1` gives up the open battle, so the win that follows is refused
    // although its stage matches.
    ask("reqcode@501&is_battle@1");
    EXPECT_NE(errorOf(ask("reqcode@601&stageNo@1011&result@win&isDaily@1")), "");
}

TEST_F(BattleServer, AHostShapesTheSortieAndHearsItsResult) {
    EXPECT_EQ(ask("reqcode@616&teamNo@1")["stage_no"], 3001);
    EXPECT_EQ(ask("reqcode@617&teamNo@1&result@win")["first"], true);
    EXPECT_EQ(held(uid, 10046), 7);
    // The win moved the tower on: the same request now opens stage 3002 instead of 3001.
    EXPECT_EQ(ask("reqcode@616&teamNo@1")["stage_no"], 3002);
}

} // namespace
} // namespace torva::server
