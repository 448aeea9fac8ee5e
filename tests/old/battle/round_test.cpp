/*
 * Checks the rules that surround a fight: reading the entry, asking for a round, reading the
 * reply, counting stars, reporting the result, choosing where to go next, repeating automatically
 * and laying out the field. Nearly all of it feeds small records or plain facts to one function
 * and compares the value it returns, so no fight runs here and no test needs another. The switch
 * for the automatic repeat is the exception that keeps state, in a saved file, and therefore sets
 * up a Game.
 */
#include "core/saved_files.hpp"
#include "old/battle/auto_repeat.hpp"
#include "old/battle/field_view.hpp"
#include "old/battle/rules/round.hpp"
#include "tests/support/game.hpp"

namespace torva::old::battle {
namespace {

Record parsed(std::string_view json) {
    return Record::parse(json);
}

TEST(BattleEntry, CountsOnlyTrueFlagsAndGivesTheUnionBossPrecedence) {
    // The record has no flagBoss of its own: the special flags are enough to set it.
    const Entry both = readEntry(parsed(R"({"flagUnionBoss": true, "flagDailyBoss": true})"));
    EXPECT_TRUE(both.flagBoss);
    EXPECT_EQ(kindOf(both, 1000), BattleKind::UnionBoss);

    const Entry text = readEntry(parsed(R"({"flagBoss": "true", "preloadLoding": false})"));
    EXPECT_FALSE(text.flagBoss) << "a flag counts only when it holds the value true";
    EXPECT_FALSE(text.preloadLoding);
    EXPECT_EQ(kindOf(text, 1000), BattleKind::Normal);
    // preloadLoding is on when the record does not name it, while the boss flags are off.
    EXPECT_TRUE(readEntry({}).preloadLoding);

    EXPECT_EQ(kindOf(both, 12), BattleKind::Tutorial2) << "the tutorial goes before every flag";
    EXPECT_EQ(kindOf(readEntry({}), 19), BattleKind::Tutorial);
    // The home's last guide waits for a level that only rounds that count can bring.
    for (const int state : {100, 110}) {
        EXPECT_EQ(kindOf(readEntry({}), state), BattleKind::Normal) << state;
        EXPECT_EQ(kindOf(readEntry(parsed(R"({"flagBoss": true})")), state), BattleKind::NormalBoss) << state;
        EXPECT_EQ(kindOf(both, state), BattleKind::UnionBoss) << state;
    }
}

TEST(BattleEntry, AsksForTheRoundOfEachKind) {
    const Entry daily = readEntry(parsed(R"({"flagDailyBoss": true, "roundNo": 2})"));
    // The daily request takes its resid from the entry's roundNo, 2, and not from the 10102 passed
    // below. The union and event requests name a squad but no round, and the trailing 12 shows up
    // as tutorialState in the tutorial's request alone.
    const struct {
        BattleKind kind;
        Entry entry;
        std::string request;
    } cases[] = {
        {BattleKind::Normal, {}, "reqcode@4300&resid@10102&team_pid@1&flag@1"},
        {BattleKind::NormalBoss, {.flagBoss = true}, "reqcode@4300&resid@10102&team_pid@1&flag@2"},
        {BattleKind::DailyBoss, daily, "reqcode@4300&resid@2&team_pid@1&flag@3"},
        {BattleKind::UnionBoss, {}, "reqcode@4306&team_pid@1"},
        {BattleKind::EventBoss, {}, "reqcode@4310&team_pid@1"},
        {BattleKind::Tutorial2, {}, "reqcode@4350&team_pid@1&flag@1&tutorialState@12"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(roundRequest(each.kind, each.entry, 1, 10102, 12).string(), each.request);
}

// One reply is refused by its code, two lack usable round data, and the last has a round but no
// code: an absent code is not read as 0.
TEST(RoundReply, RefusalsCarryNoRound) {
    for (const char* reply : {R"({"code": 1, "__bastion": {"error_data": {"error_msg": "開いていません"}}})",
                              R"({"code": 0})", R"({"code": 0, "roundDatas": []})", R"({"roundDatas": {"no": 1}})"})
        EXPECT_FALSE(readRoundReply(BattleKind::Normal, {}, parsed(reply))) << reply;
}

TEST(RoundReply, FilesTheFieldsOfEachKind) {
    const auto boss = readRoundReply(BattleKind::NormalBoss, {}, parsed(R"({"code": 0, "clearStar": "120",
        "adv_taskid": 7, "newStaminaNo": 10003, "newStamina": 45, "continueBattle": true, "continue_cost": 50,
        "roundDatas": {"no": 101, "boss_timelimit": 90, "monsterDatas": [{"no": 1}], "bossDatas": [{"no": 7}]}})"));
    ASSERT_TRUE(boss);
    // Lists in a Record count from 1. A boss fight takes its enemies from bossDatas, so this is 7
    // and not the 1 of monsterDatas.
    EXPECT_EQ(boss->monsters[1]["no"].integer(), 7);
    EXPECT_EQ(boss->clearStar, (Stars{1, 2, 0}));
    EXPECT_EQ(boss->taskId, 7);
    EXPECT_EQ(boss->timeLimit, 90);
    EXPECT_EQ(boss->fuel, 45);
    EXPECT_TRUE(boss->continueAllowed);
    EXPECT_EQ(boss->continueCost, 50);

    const auto daily =
        readRoundReply(BattleKind::DailyBoss, {}, parsed(R"({"code": 0, "dailyRematch": "0", "newStaminaNo": 0,
        "roundDatas": {"no": 2, "boss_timelimit": 0, "monsterDatas": [{"no": 8}]}})"));
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->dailyRematch);
    EXPECT_FALSE(daily->timeLimit) << "a limit of 0 is none";
    EXPECT_FALSE(daily->fuelNo);

    const auto event =
        readRoundReply(BattleKind::EventBoss, {}, parsed(R"({"code": 0, "roundDatas": {"bossDatas": [{"no": 7}]}})"));
    ASSERT_TRUE(event);
    // Fields that the reply leaves out get neutral values: -1 for no next squad and a rate of 1,
    // which multiplies without effect.
    EXPECT_EQ(event->nextTeamId, -1);
    EXPECT_EQ(event->powerCountRate, 1);
    EXPECT_FALSE(event->continueAllowed);

    // In debug mode the one monster asked for, 5, replaces the whole list of two bosses that the
    // reply brings.
    const Entry test{.flagBoss = true, .debugMode = true, .debugMonsterNo = 5};
    const auto picked = readRoundReply(BattleKind::NormalBoss, test,
                                       parsed(R"({"code": 0, "roundDatas": {"bossDatas": [{"no": 7}, {"no": 1}]}})"));
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->monsters.size(), 1);
    EXPECT_EQ(picked->monsters[1]["no"].integer(), 5);
}

TEST(StarMissions, AreEarnedByTheirKindOnce) {
    // "ステージクリア", "60秒以内にクリア" and "4人以上倒れずにクリア".
    const Record round = parsed(R"({"startype_1": 1, "starvalue_1": 0, "startype_2": 2, "starvalue_2": 60,
                                    "startype_3": 3, "starvalue_3": 4})");
    // A star is 0 when not earned, 1 when held from before and 2 when earned in this fight. In the
    // first case 90 - 40 gives 50 seconds, within the 60, and four standing meet the four asked
    // for. In the last, held stars stay 1 instead of turning into 2.
    const struct {
        Stars before;
        StarFacts facts;
        Stars after;
    } cases[] = {
        {{0, 0, 0}, {.timeLimitMax = 90, .timeLimit = 40, .standing = 4}, {2, 2, 2}},
        // 40 seconds before a continue and 25 after it make 65: too slow.
        {{0, 0, 0}, {.timeLimitMax = 90, .timeLimit = 65, .spentSeconds = 40, .standing = 6}, {2, 0, 2}},
        // A squad of three with one knocked out has two standing, never four.
        {{0, 0, 0}, {.timeLimitMax = 90, .timeLimit = 80, .standing = 2}, {2, 2, 0}},
        {{0, 0, 0}, {.timeLimitMax = 90, .timeLimit = 80, .standing = 3}, {2, 2, 0}},
        {{1, 0, 1}, {}, {1, 0, 1}},
    };
    for (const auto& each : cases) {
        std::optional<Stars> stars = each.before;
        for (StarCheck check : {StarCheck::StageClear, StarCheck::DiePlayerUnit, StarCheck::Second})
            checkClearStar(stars, true, round, check, each.facts);
        EXPECT_EQ(*stars, each.after) << "standing " << each.facts.standing;
    }
    std::optional<Stars> normal = Stars{0, 0, 0};
    checkClearStar(normal, false, round, StarCheck::StageClear, {});
    EXPECT_EQ(*normal, (Stars{0, 0, 0})) << "a normal round earns no stars";
}

TEST(ResultReport, NamesTheOutcomeOfEachKind) {
    EXPECT_FALSE(resultRequest(BattleKind::Tutorial2, {})) << "the tutorial reports nothing";
    EXPECT_EQ(resultRequest(BattleKind::Normal, {.roundNo = 10101, .teamId = 1, .won = true, .stars = Stars{1, 2, 0}})
                  ->string(),
              "reqcode@4302&resid@10101&team_pid@1&flag@1&win@1&clearStar@120");
    // The damage loses its fraction, 1234.7 to 1234. With no stars given, clearStar is left out,
    // and boss_hp stands at -1 when unset.
    EXPECT_EQ(resultRequest(BattleKind::UnionBoss, {.roundNo = 1, .teamId = 2, .allDemage = 1234.7})->string(),
              "reqcode@4308&resid@1&team_pid@2&win@0&damage@1234&boss_hp@-1");
    // Three health values are given, and the report still lists six slots, filling the rest with
    // 0.
    EXPECT_EQ(
        resultRequest(BattleKind::EventBoss, {.roundNo = 1, .teamId = 11, .slotHp = {532, 0, 88}, .nextTeamId = 12})
            ->string(),
        "reqcode@4312&resid@1&team_pid@11&win@0&damage@0&boss_hp@-1&team_hp@1:532,2:0,3:88,4:0,5:0,6:0"
        "&next_team_id@12");
}

TEST(ResultReport, CountsOnlyASuccessAsReported) {
    EXPECT_TRUE(resultAccepted(parsed(R"({"code": 0, "team": []})")));
    // The last two have code 0 and are still refused for the error they carry.
    for (const char* reply : {R"({"code": 1})", R"({})", R"([])", R"({"code": 0, "error": "x"})",
                              R"({"code": 0, "__bastion": {"error_data": {"error_msg": "x"}}})"})
        EXPECT_FALSE(resultAccepted(parsed(reply))) << reply;
}

TEST(LeaveStep, LeadsEachKindOn) {
    const Destination next = leaveTo(BattleKind::Normal, LeaveWith::Nothing, {.won = true});
    EXPECT_EQ(next.scene, "mode_battle");
    EXPECT_EQ(next.effect, "right");
    EXPECT_TRUE(next.reBattle);
    // The next round starts as a normal fight, so the boss flag must not travel along.
    EXPECT_FALSE(next.post["flagBoss"].isSet());

    // A further squad leads straight back to the battle, although the fight was not won.
    const Destination nextTeam = leaveTo(BattleKind::EventBoss, LeaveWith::Nothing, {.nextTeamId = 12});
    EXPECT_EQ(nextTeam.scene, "mode_battle");
    EXPECT_EQ(nextTeam.post["team_id"].integer(), 12);
    EXPECT_EQ(leaveTo(BattleKind::EventBoss, LeaveWith::Home, {.won = true}).post["view"].text(), "battle");
    EXPECT_EQ(leaveTo(BattleKind::UnionBoss, LeaveWith::Home, {}).scene, "mode_union");
    EXPECT_EQ(leaveTo(BattleKind::DailyBoss, LeaveWith::Nothing, {}).post["case"].text(), "dailystage");
    EXPECT_EQ(leaveTo(BattleKind::DailyBoss, LeaveWith::BossRematch, {.roundNo = 2}).post["roundNo"].integer(), 2);
}

TEST(LeaveStep, TakesEveryTutorialStateHome) {
    // These two states save the one after them, 3 to 4 and 12 to 13. The states below save
    // nothing, for which 0 stands.
    EXPECT_EQ(leaveTo(BattleKind::Tutorial1, LeaveWith::Nothing, {.tutorialState = 3}).saveTutorial, 4);
    EXPECT_EQ(leaveTo(BattleKind::Tutorial2, LeaveWith::Nothing, {.tutorialState = 12}).saveTutorial, 13);
    for (int state : {2, 5, 17}) {
        const Destination out = leaveTo(BattleKind::Tutorial, LeaveWith::Nothing, {.tutorialState = state});
        EXPECT_EQ(out.scene, "mode_home") << "a state without a script of its own must not leave the result standing";
        EXPECT_EQ(out.saveTutorial, 0);
    }
}

TEST(AutomaticRepeat, StopsWithoutAFuelRecord) {
    EXPECT_TRUE(autoRepeatDue(true, 10, 5));
    EXPECT_FALSE(autoRepeatDue(true, 4, 5));
    EXPECT_FALSE(autoRepeatDue(true, std::nullopt, 5)) << "a missing fuel record is not enough fuel";
    EXPECT_FALSE(autoRepeatDue(false, 10, 5));
    EXPECT_FALSE(enoughFuel(std::nullopt, 5));
}

TEST(AutomaticRepeat, KeepsItsSwitchInAFileOfItsOwn) {
    Game game{{.account = Account::None}};
    // Another saved record is written first, so that the check after the switch can tell whether
    // turning it on touched its text.
    dataSaveSys("infoCheck", R"({"newsNo": 12})");
    EXPECT_FALSE(autoRepeatOn());
    setAutoRepeat(true);
    EXPECT_TRUE(autoRepeatOn());
    EXPECT_EQ(loadSavedText("infoCheck"), R"({"newsNo": 12})") << "the news record beside it stays as it was";
    setAutoRepeat(false);
    EXPECT_FALSE(autoRepeatOn());
}

TEST(Field, TiltsWithinItsBoundsAndTurnsTheArcs) {
    // The tilt runs from -25 to 0, and a drag beyond either end stops there. A drag of 4 is the
    // first that counts, and turns by 1.
    EXPECT_EQ(tiltAfter(0, 3), 0) << "three units or less turn nothing";
    EXPECT_EQ(tiltAfter(0, -4), -1);
    EXPECT_EQ(tiltAfter(-25, -10), -25);
    EXPECT_EQ(tiltAfter(-1, 10), 0);
    EXPECT_EQ(tiltAfter(0, 10), 0);
    // A value of three quarters turns the arc back by 9.5, a full one not at all.
    EXPECT_DOUBLE_EQ(arcRotation(3000, 4000), -9.5);
    EXPECT_DOUBLE_EQ(arcRotation(4000, 4000), 0);
    EXPECT_EQ(limitText(75), "01:15");
    EXPECT_EQ(limitText(0), "00:00");
}

} // namespace
} // namespace torva::old::battle
