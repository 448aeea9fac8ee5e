/*
 * Plays whole battles in mode_battle against the local server, from the request that starts them
 * to the scene they lead back to. A test calls begin for a fresh game, then fight or open for a
 * battle, then waits with sends or comesToShow until a request or a text turns up. After a result,
 * tapThrough clears the windows in front of the way back. What the battle hands to the next scene
 * is read from NOWVIEDATA.
 */
#include "core/saved_files.hpp"
#include "localserver/player/player.hpp"
#include "localserver/player/stages.hpp"
#include "platform/device.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// An upper limit in game milliseconds; a wait ends as soon as its condition holds.
constexpr double longBattleMs = 400'000;
// The last stage of the first chapter, with three waves. Its report is compared in full between
// speeds.
constexpr int bossStage = 105;
// A stage that a new account loses even after one continue, which the continue test relies on.
constexpr int hardestStage = 305;

/// Stands in for a scene that a battle leads to.
class Destination : public Scene {};

// Holds no game until begin is called, so begin comes first in each test. Calling it again
// replaces the game, and with it the account and the server's state.
class BattleScene : public testing::Test {
protected:
    void begin(GameOptions options = {.account = Account::Veteran}, const char* speed = "3") {
        // The speed goes into the saved files before the game exists, so the battle finds it as if
        // left by an earlier session. It overrides a battleSpeed given in the options.
        options.files["battleSpeed"] = speed;
        game.emplace(std::move(options));
        // The scenes a battle returns to are replaced by empty ones, so a test sees where it led
        // without running them. This is repeated for every new game.
        for (const char* scene : {"mode_quest", "mode_guild", "mode_home"})
            gm().add(scene, [] { return std::make_unique<Destination>(); });
    }

    // A NORMAL battle needs a stageNo, since the stage before it is marked as cleared: for 105
    // that is 104. The other kinds may leave it out.
    void fight(std::string_view type, Record stageNo = {}) {
        // Requests of an earlier battle would otherwise satisfy the next call of sends.
        sent.clear();
        // A main stage opens with the one before it.
        if (type == "NORMAL")
            game->server().withPlayer(game->uid(),
                                      [&](server::Player& player) { markCleared(player, stageNo.integer() - 1); });
        gm().setView("mode_battle", Record::map({{"battleType", type}, {"stageNo", stageNo}, {"gid", gid}}));
        ASSERT_TRUE(game->until([&] { return game->scene() == "mode_battle"; }));
    }

    /// A sandbox battle of one unit against one, neither of which does harm without a skill.
    void spar(std::string_view playerFields = {}) {
        // The extra fields follow the closed status object, so a text passed here has to begin
        // with a comma. Doubled braces are literal ones for fmt.
        const auto unit = [](std::string_view fields) {
            return fmt::format(R"({{"position": "front", "status": {{"hp": 9000, "atk": 0, "hit": 100}}{}}})", fields);
        };
        game->open("mode_battle", Record::parse(fmt::format(
                                      R"({{"battleType": "DEBUG", "team_data": [{}],
                                           "stage_data": {{"totalWave": 1, "wave_info": [[{}]]}}}})",
                                      unit(playerFields), unit(""))));
    }

    // Matches only the start of a request. Each check adds the new requests to sent and searches
    // all of it, so one caught during an earlier wait is still found, and the tests can read the
    // full text there afterwards.
    [[nodiscard]] bool sends(std::string_view start) {
        return game->until(
            [&] {
                std::ranges::copy(game->requests(), std::back_inserter(sent));
                return std::ranges::any_of(sent, [&](const std::string& one) { return one.starts_with(start); });
            },
            longBattleMs);
    }

    [[nodiscard]] bool comesToShow(std::string_view text) {
        // Looks for the text on every fifth check only, as a battle may run through very many
        // frames.
        return game->until([&, frame = 0]() mutable { return ++frame % 5 == 0 && game->shows(text); }, longBattleMs);
    }

    /// Dismisses whatever windows stand before the way back.
    void tapThrough() {
        // Stops as soon as the battle scene is left. After 30 taps it gives up without failing, so
        // callers check the scene or its post themselves.
        for (int taps = 0; taps < 30 && game->scene() == "mode_battle"; ++taps) {
            game->wait(1000);
            // Where there is no button to confirm, a tap near the top of the screen moves things
            // on.
            game->findText("確認").alive() ? game->tap("確認") : game->tap(Point{282, 20});
        }
    }

    // Leaves the question open, and the caller answers it. The wait for turn 1 makes sure that the
    // battle is running before it is paused.
    void askToRetreat() {
        ASSERT_TRUE(comesToShow("turn 1"));
        game->pressName("pauseButton");
    }

    // Optional because the options differ from test to test and are known only when begin runs.
    std::optional<Game> game;
    std::vector<std::string> sent;
    // Posted with every fight; it stays 0 unless a test founds a guild first.
    int gid = 0;
};

TEST_F(BattleScene, ThreeWavesRunTheSameAtEverySpeedAndEndInTheirRewards) {
    std::vector<std::string> reports;
    for (const char* speed : {"1", "2", "3"}) {
        begin({.account = Account::Veteran}, speed);
        const double coins = itemCount(10000);
        fight("NORMAL", bossStage);
        // The device must not fall asleep during a battle, and may do so again once it is over.
        EXPECT_FALSE(device::state().idleTimer);
        ASSERT_TRUE(sends("reqcode@601&stageNo@105&areaCount@1&result@win"));
        reports.push_back(sent.back());
        tapThrough();
        EXPECT_EQ(game->scene(), "mode_quest");
        EXPECT_TRUE(NOWVIEDATA().post["currentView"].is("mainStage"));
        EXPECT_GT(itemCount(10000), coins);
        EXPECT_TRUE(device::state().idleTimer);
        EXPECT_THAT(game->missing(), IsEmpty());
    }
    // The reports are compared as whole texts, so speed may change only how long a battle takes
    // and nothing in its result.
    EXPECT_THAT(reports, testing::Each(reports.front()));
}

TEST_F(BattleScene, ThreeWavesAreWonByHandAtEverySpeed) {
    for (const char* speed : {"1", "2", "3"}) {
        SCOPED_TRACE(speed);
        begin({.account = Account::Veteran}, speed);
        fight("NORMAL", bossStage);
        ASSERT_TRUE(comesToShow("turn 1"));
        // Taps the four slots at x 92, 212, 332 and 452.
        for (int slot = 0; slot < 4; ++slot)
            game->tap(Point{92.0 + 120 * slot, 303});
        game->tap(Point{113, 250});
        game->tap(Point{422, 110});
        game->wait(300);
        EXPECT_TRUE(game->showsImage("search_ring"));
        // The first member has gone to the back row.
        ASSERT_TRUE(sends("reqcode@601&stageNo@105&areaCount@1&result@win"));
        // The first of the six positions is 2, the back row, so the move made by hand reaches the
        // server's report.
        EXPECT_THAT(sent.back(), testing::HasSubstr("&position@2/1/2/2/1/1"));
        tapThrough();
        EXPECT_EQ(game->scene(), "mode_quest");
    }
}

TEST_F(BattleScene, TheTutorialHoldsItsBattlesWhichANewPlayerWins) {
    // Each row holds the tutorial state, the stage, the number of guide lines and the state
    // reported after the win: state 70 fights stage 101, shows 20 lines and goes on to 90.
    for (const auto [state, stageNo, lines, next] : {std::array{70, 101, 20, 90}, std::array{120, 102, 3, 130}}) {
        begin({.tutorialState = state});
        fight("NORMAL", stageNo);
        ASSERT_TRUE(game->until([&] { return game->findName("navi").alive(); }));
        // Twenty seconds without a tap must not use up a line, as all of them are still counted
        // below.
        game->wait(20'000);
        // Speed 3 was saved, yet the battle runs at speed 1. The last check makes sure that the
        // saved choice is left alone.
        EXPECT_TRUE(game->findName("speed1Button").alive());
        for (int line = 1; line <= lines; ++line) {
            ASSERT_TRUE(game->findName("navi").alive() && !game->shows("battle1-")) << line;
            game->press(Point{282, 100});
        }
        // The pause button must not offer a retreat while the tutorial runs.
        game->pressName("pauseButton");
        EXPECT_FALSE(game->shows("撤退"));
        EXPECT_TRUE(sends(fmt::format("reqcode@305&tutorialState@{}", next)));
        EXPECT_THAT(sent, Contains(testing::HasSubstr("result@win")));
        EXPECT_EQ(loadSavedText("battleSpeed"), "3");
    }
}

TEST_F(BattleScene, ANewPlayerWinsTheFirstChapterStageByStage) {
    // One game for all five stages, so the account meets each stage with what it gained in those
    // before.
    begin({});
    for (int stageNo = 101; stageNo <= bossStage; ++stageNo) {
        fight("NORMAL", stageNo);
        ASSERT_TRUE(sends(fmt::format("reqcode@601&stageNo@{}&areaCount@1&result@win", stageNo))) << stageNo;
        tapThrough();
    }
}

TEST_F(BattleScene, EveryOtherKindOfStageIsFoughtAndLeadsBack) {
    begin();
    // The guild has to exist before its raids are fought, and its number then goes along through
    // gid.
    gid = game->server().ask(game->uid(), "reqcode@1701&name@第一小隊")["gid"].integer();
    game->server().ask(game->uid(), "reqcode@1709&difficult@6001");
    const struct {
        const char* type;
        Record stageNo;
        const char* report;
        const char* view;
    } cases[] = {{"DAILY", 1011, "reqcode@601", "dailyStage"},     {"EVENT", 2001, "reqcode@613", "eventStage"},
                 {"EVENT_TOWER", {}, "reqcode@617", "towerStage"}, {"EVENT_RAID", {}, "reqcode@621", "eventStage"},
                 {"CHARA", 5101, "reqcode@623", "charaStage"},     {"GUILD_RAID", {}, "reqcode@604", "guildRaid"},
                 {"GVG_RAID", {}, "reqcode@606", "gvgRaid"},       {"WORLD_RAID", {}, "reqcode@610", "worldRaid"}};
    for (const auto& [type, stageNo, report, view] : cases) {
        // Rows with an empty record are kinds whose stage is not chosen by number.
        fight(type, stageNo);
        ASSERT_TRUE(sends(report)) << type;
        tapThrough();
        EXPECT_TRUE(NOWVIEDATA().post["currentView"].is(view)) << type;
        EXPECT_THAT(game->missing(), IsEmpty()) << type;
    }
}

TEST_F(BattleScene, AContinueIsPaidForAndARefusedOneLoses) {
    begin({});
    game->server().withPlayer(game->uid(), [](server::Player& player) { player.grant(10001, 500); });
    // The crystals were granted behind the client's back. Only after the reload does USER_DATA
    // know them, so the balance to compare with is read after it.
    game->reload();
    const double crystals = USER_DATA()["totalDia"].number();
    fight("NORMAL", hardestStage);
    ASSERT_TRUE(comesToShow("コンティニューしますか"));
    game->settle();
    game->press("はい");
    // The continue costs 50 crystals.
    EXPECT_EQ(USER_DATA()["totalDia"].number(), crystals - 50);

    ASSERT_TRUE(comesToShow("コンティニューしますか"));
    game->settle();
    // Set only now, so that the first continue is paid for and the second refused. The refusal
    // then ends the battle as a loss.
    game->refuse(611, "受付は終了しました");
    game->tap("はい");
    EXPECT_TRUE(comesToShow("受付は終了しました"));
    EXPECT_TRUE(sends("reqcode@601&stageNo@305&areaCount@1&result@lose"));
    game->settle();
    EXPECT_EQ(game->scene(), "mode_quest");
}

TEST_F(BattleScene, AContinueBringsBackEvenAMemberWhoStartedDown) {
    begin({.sandbox = true});
    // Member 101 starts at 0 of 500 hp. Member 102 has 10 and falls to an enemy with 9000 attack,
    // which brings up the question.
    game->open("mode_battle", Record::parse(R"({"battleType": "DEBUG",
        "team_data": [{"no": 101, "position": "front", "status": {"hp": 0, "max_hp": 500}},
                      {"no": 102, "position": "front", "status": {"hp": 10, "max_hp": 10, "atk": 0}}],
        "stage_data": {"totalWave": 1, "wave_info": [[{"position": "front",
                       "status": {"hp": 9000, "atk": 9000, "hit": 100, "speed": 200}}]]}})"));
    EXPECT_FALSE(game->showsImage("chara/chr_101"));
    ASSERT_TRUE(comesToShow("コンティニューしますか"));
    game->settle();
    game->press("はい");
    game->wait(1000);
    // The image was absent at the start, so the continue revives the whole team and not just those
    // who fell in this battle.
    EXPECT_TRUE(game->showsImage("chara/chr_101"));
}

TEST_F(BattleScene, ARefusedResultCanBeSentAgainOrLeft) {
    for (const bool resend : {true, false}) {
        begin();
        const double coins = itemCount(10000);
        // Only the first report is refused, so sending it again succeeds and pays out. Leaving
        // instead brings no coins.
        game->refuse(601, "記録できません");
        fight("NORMAL", 101);
        ASSERT_TRUE(comesToShow("記録できません"));
        game->settle();
        game->press(resend ? "リトライ" : "戻る");
        tapThrough();
        EXPECT_EQ(game->scene(), "mode_quest");
        EXPECT_EQ(itemCount(10000) > coins, resend);
    }
}

TEST_F(BattleScene, ARefusedOrEmptyStartLeadsBack) {
    begin();
    // Request 603 starts a guild raid, as 600 starts a main stage; a refusal leads to the scene
    // that belongs to the kind.
    game->refuse(603, "未開催");
    game->open("mode_battle", Record::map({{"battleType", "GUILD_RAID"}, {"gid", 1}}));
    EXPECT_EQ(game->scene(), "mode_guild");
    // The reply counts as a success but holds no battle. The post below has no battleType and is
    // treated as a main stage.
    game->server().setFault(600, {.body = R"({"code": 0})"});
    game->open("mode_battle", Record::map({{"stageNo", 101}}));
    EXPECT_EQ(game->scene(), "mode_quest");
    EXPECT_THAT(game->requests(), Not(Contains(StartsWith("reqcode@601"))));
    // A sandbox battle without teams has nothing to fight and leads home.
    game->open("mode_battle", Record::map({{"battleType", "DEBUG"}}));
    EXPECT_EQ(game->scene(), "mode_home");
}

TEST_F(BattleScene, EachKindOfRetreat) {
    begin();
    fight("NORMAL", bossStage);
    askToRetreat();
    game->refuse(501, "撤退できません");
    game->press("はい");
    // After a refused retreat the battle is still at turn 1 half a minute later, and the retreat
    // can be asked for again.
    game->wait(30'000);
    EXPECT_TRUE(game->shows("turn 1"));
    game->pressName("pauseButton");
    game->press("はい");
    EXPECT_THAT(game->requests(), Contains("reqcode@501&is_battle@1"));
    // The quest scene gets the number within the chapter, 5 for stage 105. A character stage hands
    // over the character instead, 101 for stage 5101.
    EXPECT_TRUE(NOWVIEDATA().post["stageNo"].is(5));

    fight("CHARA", 5101);
    askToRetreat();
    game->press("はい");
    EXPECT_TRUE(NOWVIEDATA().post["charaNo"].is(101));

    fight("WORLD_RAID");
    askToRetreat();
    game->press("はい");
    // A world raid is left by reporting its result, here no damage, so the windows after a result
    // have to be tapped away too.
    EXPECT_TRUE(sends("reqcode@610&damage@0"));
    tapThrough();
    EXPECT_TRUE(NOWVIEDATA().post["currentView"].is("worldRaid"));
}

TEST_F(BattleScene, TheControlsActAndADetailWindowHoldsTheBattle) {
    begin({.sandbox = true}, "junk");
    // A skill without a name or hit animation, and a lasting buff to be looked at.
    spar(R"(, "skill_auto": 0, "skill_charge": 9,
        "active_skill_data": [{"charge_time": 9, "rate_type": 2, "rate": 1000, "hit_effect": "none",
                               "damage_timing": [5, 40]}],
        "material_buff": [{"buff_type": 1, "val_no": 3, "rate": 0.2, "rate_type": 2, "percent": 100,
                           "target_type": 3, "icon": "state_icon3_1", "info": "耐久+rate%"}])");
    // The unreadable saved speed counts as 1. The press moves on to 2 and saves that.
    game->pressName("speed1Button");
    EXPECT_EQ(loadSavedText("battleSpeed"), "2");
    ASSERT_TRUE(game->until([&] { return game->showsImage("state_icon3_1"); }));
    game->pressImage("image/document/icon/battle/state_icon3_1.png");
    // The rate of 0.2 fills the info text as 20%. The buff has no turn count, so it is shown as
    // permanent.
    EXPECT_TRUE(game->shows("耐久+20%") && game->shows("永続"));
    game->wait(2000);
    const auto held = game->texts();
    game->wait(10'000);
    // Not a single text may change in ten seconds while the detail window is open. The tap in the
    // corner closes it.
    EXPECT_EQ(game->texts(), held);
    game->press(Point{10, 10});

    game->tap(Point{282, 110});
    game->wait(300);
    EXPECT_TRUE(game->showsImage("search_ring"));
    // The charge is already full at 9 of 9, and skill_auto 0 leaves the skill to this tap on the
    // slot.
    game->tap(Point{92, 303});
    EXPECT_TRUE(game->until([&] { return game->findName("cutIn").alive(); }));
    // The two damage timings are two hits of 1000 each, which take the enemy from 9000 to 7000.
    EXPECT_TRUE(comesToShow("7000"));
}

} // namespace
} // namespace torva
