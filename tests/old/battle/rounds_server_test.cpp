#include "tests/support/game.hpp"

#include <fmt/format.h>

namespace torva::old::battle {
namespace {

/// The local server's rounds, asked as the scene asks them, on the earlier veteran (round 30, 120 fuel).
class BattleServer : public testing::Test {
protected:
    Record ask(std::string_view request) { return game.server().ask(game.uid(), request); }
    std::int64_t held(int no) { return game.server().account(game.uid())["stacks"][no].integer64(); }

    Game game{{.account = Account::Veteran, .earlier = true}};
};

TEST_F(BattleServer, ABossCostsFuelAndAWinKeepsItsStarsAndOpensTheNextRound) {
    const std::int64_t fuel = held(10003);
    const Record boss = ask("reqcode@4300&resid@30&team_pid@1&flag@2");
    ASSERT_TRUE(boss["code"].is(0)) << boss.json();
    EXPECT_EQ(held(10003), fuel - boss["roundDatas"]["cost_value"].integer());
    EXPECT_EQ(boss["newStamina"].integer64(), held(10003));
    EXPECT_TRUE(boss["continueBattle"].isSet());
    EXPECT_EQ(boss["roundDatas"]["bossDatas"].size(), 3);

    const Record won = ask("reqcode@4302&resid@30&team_pid@1&flag@2&win@1&clearStar@202");
    ASSERT_TRUE(won["code"].is(0)) << won.json();
    EXPECT_EQ(won["new_round"].integer(), 31);
    EXPECT_EQ(won["team"].size(), 3) << "the units of squad 1, the squad screen's";
    EXPECT_EQ(won["dropItemDatas"][1]["name"].text(), "初回クリア報酬");
    EXPECT_EQ(ask("reqcode@4300&resid@30&team_pid@1&flag@1")["clearStar"].text(), "101");

    (void)ask("reqcode@4302&resid@30&team_pid@1&flag@2&win@1&clearStar@010");
    EXPECT_EQ(ask("reqcode@4300&resid@30&team_pid@1&flag@1")["clearStar"].text(), "111") << "stars only rise";
}

TEST_F(BattleServer, RefusesWhatTheAccountCannotPayOrDoesNotHold) {
    const Record ahead = ask("reqcode@4300&resid@90&team_pid@1&flag@1");
    EXPECT_FALSE(ahead["code"].is(0)) << "a round beyond the newest is not open";
    EXPECT_FALSE(ask("reqcode@4300&resid@30&team_pid@2&flag@1")["code"].is(0)) << "no squad 2";
    EXPECT_FALSE(ask("reqcode@4300&resid@30&team_pid@7&flag@1")["code"].is(0)) << "squad 7 holds no unit";
    EXPECT_FALSE(ask("reqcode@4300&resid@9&team_pid@1&flag@3")["code"].is(0)) << "no such daily stage";

    while (held(10003) >= 5)
        ASSERT_TRUE(ask("reqcode@4300&resid@30&team_pid@1&flag@2")["code"].is(0));
    const std::int64_t left = held(10003);
    EXPECT_FALSE(ask("reqcode@4300&resid@30&team_pid@1&flag@2")["code"].is(0));
    EXPECT_EQ(held(10003), left) << "a refused boss start takes no fuel";
}

TEST_F(BattleServer, TheEventHandsOnToItsNextSquadAndAContinueCostsGems) {
    for (const char* save : {"reqcode@4450&tid@5&team_pid@1,-1,-1,-1,-1,-1&team_leader_pos@1",
                             "reqcode@4450&tid@7&team_pid@2,-1,-1,-1,-1,-1&team_leader_pos@1"})
        ASSERT_TRUE(ask(save)["code"].is(0)) << save;
    const Record first = ask("reqcode@4310&team_pid@5");
    EXPECT_EQ(first["next_team_id"].integer(), 6);
    EXPECT_TRUE(ask("reqcode@4310&team_pid@7")["next_team_id"].absent()) << "the last event squad";
    const std::int64_t gems = held(10002);
    const Record taken = ask("reqcode@4314&roundNo@30");
    ASSERT_TRUE(taken["code"].is(0)) << taken.json();
    EXPECT_EQ(held(10002), gems - 50);
    EXPECT_TRUE(taken["new_items"].isList());

    const Record union_ = ask("reqcode@4308&resid@1&team_pid@1&win@0&damage@500&boss_hp@-1");
    EXPECT_EQ(union_["rest_chara"].size(), 3);
    EXPECT_TRUE(union_["rest_time"].present());
}

} // namespace
} // namespace torva::old::battle
