/*
 * Sends request texts straight to the game server and checks the reply together with the account
 * that the server keeps, with no window in between. A request is a reqcode followed by name@value
 * fields joined with &. Most tests save or buy something, read it back through a second request,
 * then send requests that must be refused and compare the balances again. Lists in a Record are
 * read from 1, while the vector of unit pids counts from 0, so ids[0] is the unit at partners[1].
 */
#include "old/growth/rules/enhance.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <cmath>

namespace torva::old::growth {
namespace {

/// The squad, remodel and limit-break requests, asked of the server straight.
class SquadServer : public EarlierGame {
protected:
    Record ask(const std::string& request) { return game.server().ask(aid(), request); }
    // A code of 0 means the request was accepted. Refused replies carry their message nested under
    // __bastion, which refusal() reads.
    static bool ok(const Record& reply) { return reply["code"].is(0); }
    static std::string refusal(const Record& reply) { return reply["__bastion"]["error_data"]["error_msg"].text(); }

    // Reads the pids from the server's own account and not from a reply. The order matters: the
    // tests match ids[4] with the fifth partner of the login reply.
    std::vector<std::int64_t> unitIds() {
        std::vector<std::int64_t> ids;
        for (const Record& unit : game.server().account(aid())["old"]["partners"].values())
            ids.push_back(unit["pid"].integer64());
        return ids;
    }
};

TEST_F(SquadServer, SquadsSaveTheirUnitsAndRefuseWhatTheyMayNotHold) {
    const std::vector<std::int64_t> ids = unitIds();
    // Stops the test here, since ids[3] is read below.
    ASSERT_GE(ids.size(), 4U);
    const Record load = ask("reqcode@4452&tid@1");
    ASSERT_TRUE(ok(load)) << load.json();
    EXPECT_TRUE(load["team_hp_all"]["1"].is("")) << load.json();
    EXPECT_GT(load["team"][1]["team_pid"][1].integer64(), 0) << "the first squad starts with units";

    // A squad is six positions separated by commas, with -1 for an empty one. Here ids[3] stands
    // in position 1 and ids[0] in position 4.
    const std::string two = std::to_string(ids[3]) + ",-1,-1," + std::to_string(ids[0]) + ",-1,-1";
    const Record saved = ask("reqcode@4450&tid@1&team_pid@" + two + "&team_leader_pos@1");
    ASSERT_TRUE(ok(saved));
    EXPECT_EQ(saved["team_info"]["team_pid"][1].integer64(), ids[3]);
    EXPECT_EQ(saved["team_info"]["team_pid"][2].integer(), -1);
    // The request names units by pid alone, so the number at position 4 has to be filled in by the
    // server.
    EXPECT_GT(saved["team_info"]["team_no"][4].integer(), 0);
    // Loads the squad afresh, because the reply to the save could merely echo the request.
    EXPECT_EQ(ask("reqcode@4452&tid@1")["team"][1]["team_pid"][4].integer64(), ids[0]) << "kept";

    // Squad 1 must keep at least one unit, while squad 6 accepts the same six empty positions.
    EXPECT_EQ(refusal(ask("reqcode@4450&tid@1&team_pid@-1,-1,-1,-1,-1,-1")), "1人以上編成しておく必要があります");
    EXPECT_TRUE(ok(ask("reqcode@4450&tid@6&team_pid@-1,-1,-1,-1,-1,-1"))) << "a later event squad may stand empty";
    // A unit may fill one position of a squad only, so the same pid in positions 1 and 2 is
    // refused.
    const std::string twice = std::to_string(ids[0]) + "," + std::to_string(ids[0]) + ",-1,-1,-1,-1";
    EXPECT_FALSE(ok(ask("reqcode@4450&tid@1&team_pid@" + twice)));
    EXPECT_FALSE(ok(ask("reqcode@4450&tid@1&team_pid@999999,-1,-1,-1,-1,-1")));
    EXPECT_FALSE(ok(ask("reqcode@4450&tid@3&team_pid@" + two))) << "no such squad";
    // Position 1 still holds ids[3] from the accepted save, so none of the refused requests was
    // stored halfway.
    EXPECT_EQ(ask("reqcode@4452&tid@1")["team"][1]["team_pid"][1].integer64(), ids[3]) << "refusals change nothing";
}

// Saves one squad and follows it through the login record and a battle's result, which must both
// read the same stored squad.
TEST_F(SquadServer, TheSquadsAreTheOnesThatTheUserRecordAndTheBattleUse) {
    const std::vector<std::int64_t> ids = unitIds();
    // Uses the fifth and seventh units, so the account needs at least seven.
    const std::string squad = std::to_string(ids[4]) + ",-1,-1," + std::to_string(ids[6]) + ",-1,-1";
    ASSERT_TRUE(ok(ask("reqcode@4450&tid@1&team_pid@" + squad + "&team_leader_pos@1")));

    const Record login = ask("reqcode@103");
    ASSERT_TRUE(login["team_all"].isList());
    EXPECT_EQ(login["team_all"][1]["team_id"].integer(), 1);
    EXPECT_EQ(login["team_all"][1]["team_pid"][4].integer64(), ids[6]);
    EXPECT_TRUE(login["team_all"][1]["team_hp"].is(""));
    // The list counts from 1, so entry 5 is ids[4]. This record is taken before the fight and
    // serves below as the baseline for grade and experience.
    const Record unit = login["partners"][5];
    EXPECT_EQ(unit["pid"].integer64(), ids[4]);
    EXPECT_GT(unit["status"]["fp"].number(), 0) << "the partners are the unit list's, statuses and all";
    EXPECT_TRUE(unit["statusDetail"]["breakStatus"].isMap());
    EXPECT_TRUE(unit["skill_list"][1]["sid"].present());

    // The battle is opened with 4300 and reported with 4302, using the same resid, team_pid and
    // flag. In these requests team_pid is the number of the squad, not a unit's pid.
    ASSERT_TRUE(ok(ask("reqcode@4300&resid@30&team_pid@1&flag@1")));
    const Record result = ask("reqcode@4302&resid@30&team_pid@1&flag@1&win@1&clearStar@000");
    ASSERT_TRUE(ok(result)) << result.json();
    // Empty positions are left out of the result: the unit saved in position 4 comes back as entry
    // 2.
    ASSERT_EQ(result["team"].size(), 2) << "the battle fights with the saved squad";
    EXPECT_EQ(result["team"][1]["pid"].integer64(), ids[4]);
    EXPECT_EQ(result["team"][2]["pid"].integer64(), ids[6]);
    // A fight's experience counts toward the grades of the unit growth, not a grade for each 100 of it.
    const Record fought = game.server().account(aid())["old"]["partners"][ids[4]];
    EXPECT_EQ(fought["lv"].integer(), unit["grade"].integer()) << "40 experience is no new grade";
    EXPECT_EQ(fought["exp"].integer64(), unit["exp"].integer64() + 40);
}

// A save under number 13 goes through the same request as a squad but is filed elsewhere, under
// partner_teams, so it must neither alter a squad nor appear among them.
TEST_F(SquadServer, TheTeamEditSavesADispatchPartyAboveTheSquadsNumbers) {
    const std::vector<std::int64_t> ids = unitIds();
    // Keeps a copy from before the save. Comparing the whole JSON text below catches a change in
    // any field, not just in the units.
    const Record squadBefore = ask("reqcode@4452&tid@1")["team"][1].clone();
    const std::string party = std::to_string(ids[1]) + ",-1,-1,-1,-1,-1";
    const Record saved = ask("reqcode@4450&tid@13&team_pid@" + party + "&team_leader_pos@1");
    ASSERT_TRUE(ok(saved)) << saved.json();
    EXPECT_EQ(saved["team_info"]["team_pid"][1].integer64(), ids[1]);
    EXPECT_EQ(game.server().account(aid())["features"]["partner_teams"][13]["team_pid"][1].integer64(), ids[1]);
    EXPECT_EQ(ask("reqcode@4452&tid@1")["team"][1].json(), squadBefore.json()) << "no squad changed";
    EXPECT_FALSE(ask("reqcode@4452&tid@1")["team"][13].present()) << "a party is no squad";
    // The check that the account owns the unit holds for parties as it does for squads.
    EXPECT_FALSE(ok(ask("reqcode@4450&tid@13&team_pid@999999,-1,-1,-1,-1,-1"))) << "only the account's units";
}

// The first sortie puts both units to rest. Sending them again is refused until the request offers
// the recovery price, which is 5 of item 10002 for each resting unit.
TEST_F(SquadServer, AUnionSortieRestsItsUnitsAndChargesForThoseStillResting) {
    const std::vector<std::int64_t> ids = unitIds();
    const std::string squad = std::to_string(ids[0]) + "," + std::to_string(ids[1]) + ",-1,-1,-1,-1";
    const Record first = ask("reqcode@4698&team_pid@" + squad);
    ASSERT_TRUE(ok(first)) << first.json();
    EXPECT_TRUE(first["rest_chara"][std::to_string(ids[0])].isNumber());
    // Noted after the first sortie, so that the difference below is the recovery price alone.
    const std::int64_t gems = held(10002);
    EXPECT_EQ(refusal(ask("reqcode@4698&team_pid@" + squad)), "休憩中のユニットがいます");
    EXPECT_EQ(held(10002), gems);
    // The request states the price it agrees to pay: two resting units at 5 each make 10.
    const Record paid = ask("reqcode@4698&team_pid@" + squad + "&recovery@10");
    ASSERT_TRUE(ok(paid));
    EXPECT_EQ(held(10002), gems - 10) << "two resting units at 5";
    // new_items reports the balance that is left, not the amount spent.
    EXPECT_EQ(paid["new_items"][1]["num"].integer64(), gems - 10);
    EXPECT_EQ(refusal(ask("reqcode@4698&team_pid@-1,-1,-1,-1,-1,-1")), "1人以上編成しておく必要があります");
}

TEST_F(SquadServer, AnEventSquadKeepsItsHpBetweenFightsAndTheHealRestoresItOnce) {
    const std::vector<std::int64_t> ids = unitIds();
    const std::string hurt = std::to_string(ids[0]);
    const std::string fallen = std::to_string(ids[1]);
    ASSERT_TRUE(ok(ask("reqcode@4450&tid@5&team_pid@" + hurt + "," + fallen + ",-1,-1,-1,-1&team_leader_pos@1")));
    // team_hp lists position:HP pairs. Position 1 ends the fight with 25, position 2 has fallen
    // with 0, and the four empty positions are sent as 0 too.
    const Record lost = ask("reqcode@4312&resid@1&team_pid@5&win@0&damage@90&boss_hp@-1"
                            "&team_hp@1:25,2:0,3:0,4:0,5:0,6:0&next_team_id@6");
    ASSERT_TRUE(ok(lost)) << lost.json();

    const Record load = ask("reqcode@4452&tid@5");
    // The request gave HP by position, but the server keeps it by the unit's pid.
    EXPECT_EQ(load["team_hp_all"]["5"][hurt]["hp"].number(), 25) << load["team_hp_all"].json();
    // The fallback of -1 tells a kept HP of 0 from an entry that is absent.
    EXPECT_EQ(load["team_hp_all"]["5"][fallen]["hp"].number(-1), 0) << "a fallen unit sits the next fight out";
    EXPECT_TRUE(load["team_hp_all"]["1"].is("")) << "a squad outside the event keeps no HP";
    // The index is the place in the login's list, not the squad's number: squad 5 comes second.
    EXPECT_EQ(ask("reqcode@103")["team_all"][2]["team_hp"][hurt]["hp"].number(), 25) << "the battle reads it there";

    // The price is taken from the reply. It must be above zero, or the balance check after the
    // heal would prove nothing.
    const std::int64_t price = load["heal_cost"].integer64();
    ASSERT_GT(price, 0);
    const std::int64_t gems = held(10002);
    // The slot is the position in the squad, so slot 1 heals the hurt unit and leaves the fallen
    // one in slot 2 at 0.
    const Record healed = ask("reqcode@4901&team_id@5&slot@1");
    ASSERT_TRUE(ok(healed)) << healed.json();
    EXPECT_GT(healed["team_hp"][hurt]["hp"].number(), 25);
    EXPECT_EQ(healed["team_hp"][fallen]["hp"].number(-1), 0) << "one unit at a time";
    EXPECT_EQ(held(10002), gems - price);

    // Refused heals change nothing: a unit at full HP, an empty slot, a squad without kept HP.
    for (const char* refused : {"reqcode@4901&team_id@5&slot@1", "reqcode@4901&team_id@5&slot@3",
                                "reqcode@4901&team_id@1&slot@1", "reqcode@4901&team_id@5&slot@9"})
        EXPECT_FALSE(ok(ask(refused))) << refused;
    EXPECT_EQ(held(10002), gems - price);
    // The stored HP still equals that of the heal's reply, so the refused heals did not touch it.
    EXPECT_EQ(ask("reqcode@4452&tid@5")["team_hp_all"]["5"][hurt]["hp"].number(),
              healed["team_hp"][hurt]["hp"].number());
}

// Cell 7 is the centre of the board and stays closed until the six cells around it are bought. A
// cell can be bought once, and a refusal costs nothing.
TEST_F(SquadServer, ARemodelBuysItsCellOnceAndTheCentreOnlyAfterTheSix) {
    const std::int64_t pid = unitIds()[0];
    const std::string unit = "&pid@" + std::to_string(pid);
    const Record load = ask("reqcode@4014" + unit);
    ASSERT_TRUE(ok(load)) << load.json();
    EXPECT_TRUE(load["remodelingMaster"]["1"]["7"].isMap());
    EXPECT_EQ(load["retry_dia"].integer(), 50);
    // Noted before the refused centre cell, so the 300 missing after cell 1 also shows that the
    // refusal took no coins.
    const std::int64_t coins = held(10001);
    EXPECT_EQ(refusal(ask("reqcode@4009" + unit + "&boardNo@1&cellNo@7")), "周りの改造を先に済ませてください");
    const Record bought = ask("reqcode@4009" + unit + "&boardNo@1&cellNo@1");
    ASSERT_TRUE(ok(bought)) << refusal(bought);
    EXPECT_EQ(bought["cellData"]["cell_no"].integer(), 1);
    EXPECT_EQ(held(10001), coins - 300);
    EXPECT_GT(bought["chara_data"]["statusDetail"]["remodelStatus"]["atk"].number(), 0);
    // The client takes the reply's skills as the unit's: they must be its trained skills, levels and all.
    EXPECT_EQ(bought["chara_data"]["skill_list"].json(), ask("reqcode@103")["partners"][1]["skill_list"].json());
    EXPECT_TRUE(bought["chara_data"]["skill_list"][1]["sid"].present());
    EXPECT_EQ(bought["chara_data"]["status"]["atk"].number(),
              ask("reqcode@4016")["chara_data"][1]["status"]["atk"].number())
        << "one status for the remodel and the unit list";
    EXPECT_EQ(refusal(ask("reqcode@4009" + unit + "&boardNo@1&cellNo@1")), "改造済みです");
    EXPECT_EQ(held(10001), coins - 300);
    // Loading the board again shows the cell marked as set, so the purchase was stored.
    EXPECT_TRUE(ask("reqcode@4014" + unit)["remodelingMaster"]["1"]["1"]["set"].is(1));
}

// A first limit break costs 500 of item 10001 and 3 of the status's material. A retry costs 50 of
// item 10002 and adds one to the value, up to a maximum that the server works out itself.
TEST_F(SquadServer, ALimitBreakPaysItsPriceAndARetryAlwaysRaisesThePlusValue) {
    const std::int64_t pid = unitIds()[0];
    const std::string unit = "&pid@" + std::to_string(pid);
    // One remodelled cell gives 6 of attack, so that its limit breaks reach +1 at most whatever the masters hold.
    ASSERT_TRUE(ok(ask("reqcode@4009" + unit + "&boardNo@1&cellNo@1")));
    // Read after the cell is bought, so its price does not enter the sums below.
    const std::int64_t coins = held(10001);
    const std::int64_t material = held(40002);
    EXPECT_FALSE(ok(ask("reqcode@4011" + unit + "&key@2&retry@1&breakItem@10002:50&breakMax@99")))
        << "nothing to retry yet";
    // The price in the request must match the server's. Offering 1 and 1 in place of 500 and 3 is
    // refused, not accepted at the lower price.
    EXPECT_FALSE(ok(ask("reqcode@4011" + unit + "&key@2&retry@0&breakItem@10001:1,40002:1&breakMax@9")))
        << "a price that is not the server's";
    EXPECT_FALSE(ok(ask("reqcode@4011" + unit + "&key@6&retry@0&breakItem@10001:500,40003:3&breakMax@9")))
        << "a status without a material";
    EXPECT_EQ(held(10001), coins);
    const Record broken = ask("reqcode@4011" + unit + "&key@2&retry@0&breakItem@10001:500,40002:3&breakMax@99");
    ASSERT_TRUE(ok(broken)) << refusal(broken);
    EXPECT_EQ(held(10001), coins - 500);
    EXPECT_EQ(held(40002), material - 3);
    // The value won must agree in three places: the reply, the unit's breakStatus, and entry 2 of
    // strengthen_list, which belongs to key 2.
    const double para = broken["para"].number();
    EXPECT_GE(para, 1);
    EXPECT_EQ(broken["chara_statusDetail"]["breakStatus"]["atk"].number(), para);
    EXPECT_EQ(ask("reqcode@4014" + unit)["chara_data"]["strengthen_list"][2]["exp"].number(), para);

    const std::int64_t gems = held(10002);
    // The two shares are added before rounding down. With a base of 9 and a remodel of 6 that
    // gives floor(2.7 + 1.8) = 4, where rounding each share first would give 3.
    const double highest = std::floor(0.3 * broken["chara_statusDetail"]["baseStatus"]["atk"].number() +
                                      0.3 * broken["chara_statusDetail"]["remodelStatus"]["atk"].number());
    const Record retried = ask("reqcode@4011" + unit + "&key@2&retry@1&breakItem@10002:50&breakMax@99");
    // The first break may already land on the maximum. Then the retry must be refused without
    // charge, and the checks after this block do not apply. Otherwise it must succeed.
    if (para >= highest) {
        EXPECT_EQ(refusal(retried), "+値は最大です") << "the maximum is the server's, not the request's";
        EXPECT_EQ(held(10002), gems);
        return;
    }
    ASSERT_TRUE(ok(retried)) << refusal(retried);
    EXPECT_EQ(retried["para"].number(), para + 1);
    EXPECT_EQ(held(10002), gems - 50);
    // Offers 10 where a retry costs 50.
    EXPECT_FALSE(ok(ask("reqcode@4011" + unit + "&key@2&retry@1&breakItem@10002:10&breakMax@9"))) << "short";
}

// Raises the attack one retry at a time past +10, to show that the server's maximum is not lower
// than the one breakMaxOf gives for the same unit.
TEST_F(SquadServer, ALimitBreakGoesAsFarAsTheGaugeTheClientDraws) {
    const std::int64_t pid = unitIds()[0];
    const std::string unit = "&pid@" + std::to_string(pid);
    const Record loaded = ask("reqcode@4014" + unit);
    const int gauge = breakMaxOf(loaded["chara_data"]["statusDetail"], "atk");
    ASSERT_GT(gauge, 11) << "the unit's attack shows no cap beyond +10";
    // Fills the server's stack directly, so that the retries at 50 each cannot fail for want of
    // item 10002.
    game.server().account(aid()).child("stacks").set(10002, 100000);
    Record reply =
        ask("reqcode@4011" + unit + "&key@2&retry@0&breakItem@10001:500,40002:3&breakMax@" + std::to_string(gauge));
    ASSERT_TRUE(ok(reply)) << refusal(reply);
    // Each retry adds one, so the loop ends at the first value above 10. The assertion inside ends
    // the test on a refusal, for instance if the server stopped at +10.
    while (reply["para"].number() <= 10) {
        reply = ask("reqcode@4011" + unit + "&key@2&retry@1&breakItem@10002:50&breakMax@" + std::to_string(gauge));
        ASSERT_TRUE(ok(reply)) << refusal(reply);
    }
    EXPECT_EQ(reply["para"].number(), 11);
}

} // namespace
} // namespace torva::old::growth
