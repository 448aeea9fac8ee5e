/*
 * Plays the old battle scene inside a simulated game and checks what stands on the screen, which
 * requests go out and what the user record holds afterwards. Most tests hand the server a made-up
 * round whose monster is weak or overwhelming, which decides how the fight ends; they then open
 * the scene, let frames or milliseconds pass, and read the display tree, the scene's state or the
 * request log. The log is emptied by reading it, so where a test reads it decides what a later
 * count means. The view manager, the user record and the master tables are reached through global
 * functions, so the simulated game must be built before a test touches them.
 */
#include "core/game_state.hpp"
#include "localserver/handler.hpp"
#include "old/battle/battle_scene.hpp"
#include "old/battle/rules/kinds.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/inspection.hpp"
#include "platform/tree/texture.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"
#include "toolkit/frame_source.hpp"
#include "toolkit/image.hpp"
#include "toolkit/loading_view.hpp"
#include "toolkit/preload.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace torva::old::battle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A round of one monster, weak or overwhelming, with whatever else a test adds to the reply, costing that much fuel.
std::function<void(server::Registry&)> rounds(double monsterHp, double monsterAtk, std::string_view extra = "",
                                              int cost = 0) {
    // In this format string the doubled braces are literal ones. {0} and {1} go to the ordinary
    // monster and to the boss alike, so the same reply serves both kinds of fight. {2} is pasted
    // in raw after "clearStar", so a non-empty extra must begin with a comma, as in `,
    // "adv_taskid": 7`.
    const std::string json = fmt::format(
        R"({{"roundDatas": {{"no": 31, "name": "1-1", "chapterName": "平原", "cost_value": {3}, "boss_timelimit": 60,
            "startype_1": 1, "starvalue_1": 0, "startype_2": 2, "starvalue_2": 60, "startype_3": 3, "starvalue_3": 1,
            "monsterDatas": [{{"no": 1, "status": {{"hp": {0}, "atk": {1}, "acc": 100}}}}],
            "bossDatas": [{{"no": 7, "status": {{"hp": {0}, "atk": {1}, "acc": 100}}}}]}},
            "clearStar": "000"{2}}})",
        monsterHp, monsterAtk, extra, cost);
    // The finished text is captured by value, because the handlers answer long after this function
    // has returned. It is parsed anew on each call, so one reply's record is not the object handed
    // to the next.
    return [json](server::Registry& registry) {
        const auto answer = [json](server::Call&) -> server::Answer { return Record::parse(json); };
        // The three codes get the same reply, so a next wave or a rematch meets the same monster
        // as the first fight did.
        for (int code : {4300, 4306, 4350})
            registry.handle(code, answer, {.earlier = true});
    };
}

// Holds a running game and adds the shortcuts for the battle scene. It keeps no battle data of its
// own: state() looks the scene up afresh each time, so it follows a scene that has been reopened.
class BattleGame {
public:
    // An empty function for the handlers adds no made-up round. The default tutorial state, 1000,
    // is the one in which these tests expect no guide; the guided ones pass tutorialBattle1 or
    // tutorialBattle2 instead.
    explicit BattleGame(std::function<void(server::Registry&)> handlers, int tutorialState = 1000,
                        std::string language = "jp")
        : game({.account = Account::Veteran,
                .tutorialState = tutorialState,
                .earlier = true,
                .sandbox = true,
                .language = std::move(language),
                .handlers = std::move(handlers)}) {}

    // The requests are read and dropped after opening, so that a later sent() or requests() tells
    // only what the scene asked for from then on. A test that wants to see the opening request
    // itself must switch the view by hand.
    void open(const Record& post = {}) {
        game.open("old.mode_battle", post);
        (void)game.requests();
    }
    /// Opens the round and waits until its fight is under way.
    [[nodiscard]] bool openFighting(const Record& post = {}) {
        open(post);
        // False comes back when the fight has not begun within 30,000 ms, hence the ASSERT_TRUE
        // around the calls. It may be called again during a fight, which enters the scene anew.
        return game.until([&] { return state().phase == ScenePhase::Fighting; }, 30'000);
    }
    // The cast to a reference throws std::bad_cast when another scene is the current view, so this
    // is for use while the battle is open; inBattle() asks without that condition. The reference
    // points into the scene and must not be kept beyond it.
    [[nodiscard]] const BattleState& state() const { return dynamic_cast<BattleScene&>(*gm().nowView()).state(); }
    [[nodiscard]] bool inBattle() const { return game.scene() == "old.mode_battle"; }
    // Counts the requests that begin with the given text and empties the log in doing so. Two
    // calls in a row therefore count two separate stretches of time: after one round request the
    // first gives 1 and the second 0.
    [[nodiscard]] int sent(std::string_view start) {
        int count = 0;
        for (const std::string& request : game.requests())
            if (request.starts_with(start)) ++count;
        return count;
    }

    Game game;
};

TEST(BattleScene, ARefusedRoundShowsTheServersWordsAndLeadsHome) {
    BattleGame battle{{}};
    // The refusal has to be in place before the scene opens, since the round is asked for while
    // the scene is still loading.
    battle.game.refuse(4300, "このラウンドはまだ開いていません");
    battle.game.open("old.mode_battle");
    battle.game.wait(1000);
    EXPECT_TRUE(battle.game.shows("このラウンドはまだ開いていません"));
    EXPECT_EQ(battle.state().fight, nullptr) << "nothing of the refused round is fought";
    battle.game.press("ホームへ");
    battle.game.wait(1000);
    EXPECT_FALSE(battle.inBattle());
}

/// The round is asked for as the effects start to load, so that the field's backdrops decode meanwhile; it is read, and
/// fought, only once they have loaded.
TEST(BattleScene, TheRoundIsAskedForWhileTheEffectsLoadAndReadOnceTheyHave) {
    // The view is switched by hand in this test, because BattleGame::open would empty the log and
    // with it the very request that is counted here.
    BattleGame battle{rounds(10, 1)};
    // The game's first scene must have finished coming in before another view is asked for.
    ASSERT_TRUE(battle.game.until([] { return !gm().switching(); }));
    ASSERT_TRUE(gm().setView("old.mode_battle", {}));
    ASSERT_TRUE(battle.game.until([&] { return battle.inBattle() && battle.game.shows("バトルセットアップ中"); }));
    // A few frames on, the loading caption must still stand; otherwise the checks below would look
    // at a scene that has already gone on to the fight.
    battle.game.step(3);
    ASSERT_TRUE(battle.game.shows("バトルセットアップ中"));
    EXPECT_EQ(battle.sent("reqcode@4300"), 1);
    EXPECT_EQ(battle.state().phase, ScenePhase::Waiting) << "the round waits for the effects";
    EXPECT_EQ(battle.state().fight, nullptr);
    // The backdrop is looked up by its path, and the handle is checked before it is followed. That
    // it is due for decoding while the phase is still Waiting shows that loading the effects does
    // not hold the picture back.
    const Texture top = findTexture("image/ui/bg/battle/BG_roundtop_1.png");
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->decodingSoon());
    ASSERT_TRUE(battle.game.until([&] { return battle.state().phase == ScenePhase::Fighting; }));
    EXPECT_FALSE(battle.game.shows("バトルセットアップ中"));
    // The earlier sent() emptied the log, so 0 here means that no second request followed when the
    // round was read.
    EXPECT_EQ(battle.sent("reqcode@4300"), 0) << "asked for once";
}

TEST(BattleScene, TheHomeSecretarysPortraitFramesAreReleasedAsTheBattleLoads) {
    // With 1e9 hit points the monster outlasts the test, so the checks fall in the first fight and
    // not in a later load.
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.game.until([] { return !gm().switching(); }));
    // The account's secretary is unit 16.
    PRELOAD_IMAGES()["image/document/live2d/016/skill/"] = {};
    // The second entry is the control: it shows that one unit's folder is released and not the
    // whole store. Empty entries will do, because the checks ask only whether the key is there.
    PRELOAD_IMAGES()["image/document/live2d/017/skill/"] = {};
    battle.open();
    ASSERT_TRUE(battle.game.until([&] { return battle.state().phase == ScenePhase::Fighting; }));
    // The missing key proves something only if the account's favourite really is unit 16, so that
    // is asserted before the two checks.
    ASSERT_EQ(USER_DATA()["favorite_pid"].integer(), 16);
    EXPECT_FALSE(PRELOAD_IMAGES().contains("image/document/live2d/016/skill/"));
    EXPECT_TRUE(PRELOAD_IMAGES().contains("image/document/live2d/017/skill/")) << "only the secretary's go";
}

TEST(BattleScene, TheLoadingViewLiesWithinThePortraitScreen) {
    // A new game is built for each language, as the language is fixed when the game is
    // constructed.
    for (const char* language : {"jp", "tw"}) {
        SCOPED_TRACE(language);
        BattleGame battle{rounds(1e9, 1), 1000, language};
        ASSERT_TRUE(gm().setView("old.mode_battle", {}));
        // Once it has faded in and its tips plate has grown, and before the gauge is full.
        ASSERT_TRUE(battle.game.until([&] { return battle.game.shows("バトルセットアップ中"); }));
        // The wait has to fall between two moments: late enough for the view to have come in,
        // early enough that the gauge is not full. The assertion after it catches a loading time
        // that has grown too short for this.
        battle.game.wait(450);
        ASSERT_FALSE(battle.game.shows("Complete!"));
        // The left and top edges are left at their defaults; the right and bottom ones come from
        // the portrait size and not from the present window.
        const Bounds shown{.right = screen::portrait.width, .bottom = screen::portrait.height};
        // Whole, where the inspection's boxes stop at the screen's edge.
        const auto within = [&](const inspection::Visible& seen) {
            const Bounds whole = seen.node.contentBounds();
            EXPECT_GE(whole.left, shown.left) << seen.content;
            EXPECT_LE(whole.right, shown.right) << seen.content;
            EXPECT_GE(whole.top, shown.top) << seen.content;
            EXPECT_LE(whole.bottom, shown.bottom) << seen.content;
        };
        const std::vector<std::string> tips = getTipsText();
        // Each expected part is filed under one name, so a part that is listed twice counts once.
        // The percentage changes from frame to frame and is filed as plain "%", whatever its
        // figure; a tip is filed under its own words, so two different tips at once would bring
        // the count to 7.
        std::set<std::string> seen;
        for (const inspection::Visible& text : inspection::texts())
            if (text.content == "バトルセットアップ中" || text.content.ends_with("%") ||
                std::ranges::count(tips, text.content) > 0) {
                within(text);
                seen.insert(text.content.ends_with("%") ? "%" : text.content);
            }
        for (const inspection::Visible& image : inspection::images())
            if (image.content == "image/ui/common/common_bg_6B.png" || image.content == "image/ui/common/tipsbg.png") {
                within(image);
                seen.insert(image.content);
            }
        for (const inspection::Visible& named : inspection::namedObjects())
            if (named.content == "loadingGauge") {
                within(named);
                seen.insert(named.content);
            }
        EXPECT_EQ(seen.size(), 6) << "the caption, its plate, the percentage, the gauge, a tip and its plate show";
    }
}

TEST(BattleScene, AWonWaveReportsAndOpensTheNextOne) {
    BattleGame battle{rounds(10, 1)};
    battle.open();
    // The wave's drops (the round's by the minute) show before the result leaves by itself.
    const auto dropsShown = [&] {
        // Heading and icon must stand in the same frame; either one alone could belong to another
        // moment of the result.
        return battle.game.shows("ドロップアイテム") &&
               std::ranges::any_of(battle.game.images(),
                                   [](const std::string& path) { return path.starts_with("image/document/icon/"); });
    };
    EXPECT_TRUE(battle.game.until(dropsShown, 30'000)) << "the drops were never seen";
    // The match is by prefix, so the order of the parameters is part of what is checked. The 31 is
    // the round's "no" from rounds().
    EXPECT_THAT(battle.game.requests(), Contains(StartsWith("reqcode@4302&resid@31&team_pid@1&flag@1&win@1")));
    ASSERT_TRUE(battle.game.until([&] { return battle.state().phase == ScenePhase::Fighting; }, 10'000))
        << "the next wave opens by itself";
    EXPECT_TRUE(battle.inBattle());
}

TEST(BattleScene, AReportsExperienceIsFiledOnTheSquadsPartners) {
    BattleGame battle{rounds(10, 1)};
    battle.open();
    // Switching is the phase that these tests wait for once a fight has been won. The half second
    // after it gives the report's reply time to arrive and be filed.
    ASSERT_TRUE(battle.game.until([&] { return battle.state().phase == ScenePhase::Switching; }, 60'000));
    battle.game.wait(500);
    // This asks the simulated server directly, past the client, so the loop below compares the
    // client's record with the server's own.
    const Record server = battle.game.server().ask(battle.game.uid(), "reqcode@103");
    int gained = 0;
    for (const Record& partner : server["partners"].values()) {
        const Record mine = USER_DATA()["partners"][partner["pid"].integer64()];
        EXPECT_EQ(mine["exp"].integer64(), partner["exp"].integer64()) << "partner " << partner["pid"].text();
        EXPECT_EQ(mine["lv"].integer(), partner["lv"].integer()) << "partner " << partner["pid"].text();
        EXPECT_FALSE(mine["getexp"].present()) << "what the report shows stays the report's";
        // The count guards against an empty comparison: if nobody gained anything, both sides
        // would agree on zero and the loop would pass without the report having been filed.
        if (mine["exp"].integer64() > 0) ++gained;
    }
    EXPECT_GT(gained, 0);
}

TEST(BattleScene, AReportWhoseReplyComesAfterTheBattleHasGoneIsFiledAllTheSame) {
    BattleGame battle{rounds(10, 1)};
    // The probe is a scene to leave for. It must be registered before the game can open it.
    gm().add<EarlierProbe>("old.probe");
    // The delay is set before the round opens, so that the report's reply is still on its way when
    // the battle gives place to the probe.
    battle.game.answerLate(4302);
    battle.open();
    ASSERT_TRUE(battle.game.until([&] { return battle.state().phase == ScenePhase::Switching; }, 60'000));
    // From here on the battle is no longer the current view, so state() may not be called; what
    // follows looks at the global user record.
    battle.game.open("old.probe");
    battle.game.wait(1000);
    const Record server = battle.game.server().ask(battle.game.uid(), "reqcode@103");
    for (const Record& partner : server["partners"].values())
        EXPECT_EQ(USER_DATA()["partners"][partner["pid"].integer64()]["exp"].integer64(), partner["exp"].integer64())
            << "partner " << partner["pid"].text();
    // The bag is a list on the server's side and a table by item number on the client's, so the
    // item is searched for here and looked up there.
    for (const Record& item : server["bag"]["items"].values()) {
        if (item["no"].integer() != 50101) continue;
        EXPECT_EQ(USER_DATA()["items"][50101]["num"].integer64(), item["num"].integer64()) << "the drop";
    }
}

// A suite of its own name on the common fixture. It needs the server's tables and the files, but
// no fight.
class MonsterFrames : public EarlierGame {};

TEST_F(MonsterFrames, EveryMonsterStandsInEachMotion) {
    const Record reply = game.server().ask(aid(), "reqcode@100&table@monsters");
    // The size is asserted first because a table that came back empty would let the loop pass
    // without looking at a single file.
    const std::vector<Record> monsters = reply["db"]["monsters"].values();
    ASSERT_GT(monsters.size(), 20u);
    for (const Record& monster : monsters)
        for (const char* motion : {"idle", "attack", "skill", "die"}) {
            // The first picture, 000.png, stands for the whole motion. A monster with the model
            // "m01", say, needs image/document/dragonbone/m01/idle/000.png and the same for the
            // other three motions.
            const std::string first =
                fmt::format("image/document/dragonbone/{}/{}/000.png", monster["model"].text(), motion);
            // Either place will do: the picture may lie among the documents or among the
            // resources.
            EXPECT_TRUE(files::exists(first, Folder::Documents) || files::exists(first, Folder::Resources))
                << monster["name"].text() << ": " << first;
        }
}

TEST(BattleScene, ARefusedResultIsNoVictoryAndLeadsOnlyOut) {
    BattleGame battle{rounds(10, 1)};
    battle.open();
    // The refusal is set after the round has opened and before the weak monster falls, so it meets
    // the report and leaves the loading alone.
    battle.game.refuse(4302, "集計に失敗しました");
    // The coin is noted before the report, so that the later comparison shows that a refused
    // report pays nothing.
    const double coin = USER_DATA()["items"][10001]["num"].number();
    ASSERT_TRUE(battle.game.until([&] { return battle.game.shows("結果を送信できませんでした"); }, 60'000));
    EXPECT_TRUE(battle.game.shows("集計に失敗しました"));
    battle.game.wait(5000);
    // open() had emptied the log, so the count covers the whole fight, the refused report and the
    // five seconds after it.
    EXPECT_EQ(battle.sent("reqcode@4300"), 0) << "no next wave follows a refused report";
    EXPECT_TRUE(battle.inBattle());
    EXPECT_EQ(USER_DATA()["items"][10001]["num"].number(), coin);
    battle.game.press("ホーム");
    battle.game.wait(1000);
    EXPECT_FALSE(battle.inBattle());
}

TEST(BattleScene, TheResultsButtonsAnswerOnlyOnceTheyHaveRisen) {
    // An attack of 1e7 fells the squad while 1e9 hit points keep the monster standing, so the
    // round is lost and its result comes up.
    BattleGame battle{rounds(1e9, 1e7)};
    battle.open();
    ASSERT_TRUE(battle.game.until([&] { return battle.game.shows("ホーム"); }, 120'000)) << "the lost round's result";
    // This touch falls on the button as soon as its text can be seen, while it is still moving. A
    // second later the same button is pressed again and has to work, which shows that the first
    // touch was turned away for its timing and not for its place.
    battle.game.tap("ホーム");
    battle.game.wait(1000);
    EXPECT_TRUE(battle.inBattle()) << "a press while the buttons rise is no press";
    battle.game.press("ホーム");
    battle.game.wait(1000);
    EXPECT_FALSE(battle.inBattle());
}

/// The back key does what the screen's way back does, and never asks to quit while there is one: in a fight the head
/// bar's button, on a boss's result (which covers that button) the way out of the result, over the help and the
/// guide's lines what a tap anywhere does.
TEST(BattleScene, TheBackKeyTakesTheWayBackThatTheScreenOffers) {
    // The rows below fill these fields by position, so a new field belongs at the end, with a
    // default value, or each row has to be changed with it.
    struct Case {
        const char* name;
        double monsterHp;
        bool boss;
        const char* result; ///< The result's words to wait for; none to press the key in the fight.
        const char* then;   ///< The scene it leads to, or the question it asks.
        bool help = false;  ///< The key is pressed over the fight's help.
        int tutorialState = 1000;
    };
    // The hit points choose the ending: 1e9 stands for a fight that goes on or is lost, 10 for one
    // that is won.
    const Case cases[] = {
        {"a normal round, in the fight", 1e9, false, nullptr, "old.mode_home"},
        {"a boss, in the fight", 1e9, true, nullptr, "ボスと戦闘中です"},
        {"a lost boss's result", 1e9, true, "ホーム", "old.mode_home"},
        {"a won main boss's result", 10, true, "次のステージへ", "old.mode_stage"},
        {"the help, which closes", 1e9, false, nullptr, "old.mode_battle", true},
        {"a line of the guide, which leads on", 1e9, false, nullptr, "old.mode_battle", false, tutorialBattle2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The attack follows from the hit points: 1e9 is above 100 and gets 1e7, which beats the
        // squad, while 10 gets 1, which lets the squad win.
        BattleGame battle{rounds(test.monsterHp, test.monsterHp > 100 ? 1e7 : 1), test.tutorialState};
        battle.open(test.boss ? Record::map({{"flagBoss", true}, {"preloadLoding", false}}) : Record{});
        if (test.result) {
            ASSERT_TRUE(battle.game.until([&] { return battle.game.shows(test.result); }, 120'000));
            battle.game.wait(1000);
        } else {
            // The guided case waits longer, so that the guide's first line stands when the key is
            // pressed; the other cases need the fight's controls and no more.
            battle.game.wait(test.tutorialState == tutorialBattle2 ? 2500 : 1000);
        }
        if (test.help) {
            battle.game.press("ヘルプ");
            battle.game.wait(500);
            ASSERT_TRUE(battle.game.findName("helpGroup").alive());
        }
        if (test.tutorialState != 1000) {
            ASSERT_TRUE(battle.game.findName("navi").alive()) << "the guide speaks";
        }
        battle.game.key("back");
        battle.game.wait(1500);
        // This holds for all the cases, also for those in which the key brings up another
        // question.
        EXPECT_FALSE(battle.game.shows("アプリを終了しますか？"));
        // A target that begins with "old." is the name of a scene; anything else is text that must
        // be on the screen.
        if (std::string_view(test.then).starts_with("old."))
            EXPECT_EQ(battle.game.scene(), test.then);
        else
            EXPECT_TRUE(battle.game.shows(test.then));
        // The scene's name is the same before and after for the help, so its closing has to be
        // checked by the group itself.
        if (test.help) {
            EXPECT_FALSE(battle.game.findName("helpGroup").alive());
        }
    }
}

/// A help opened before a guided fight's lines keeps its ways to close once they are through: the finger onto the boss
/// waits for it, and over the finger's veil the back key's question to quit stands with no finger over its answers.
TEST(BattleScene, TheHelpOpenAsTheGuidesFingerComesClosesAndTheFingerFollows) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "by the back key" : "by its 閉じる");
        BattleGame battle{rounds(1e9, 1e7), tutorialBattle2};
        battle.open();
        // The order matters: the help has to be opened before the first line comes, so the test
        // stops here if the guide has already begun to speak.
        ASSERT_FALSE(battle.game.findName("navi").alive()) << "the lines are still to come";
        battle.game.tap("ヘルプ");
        battle.game.wait(1500);
        ASSERT_TRUE(battle.game.findName("helpGroup").alive());
        // There are four lines, and a tap in the middle of the screen leads from one to the next
        // while the help stays open. The check before each tap makes sure that it falls on a line
        // and not on the field.
        for (int line = 0; line < 4; ++line) {
            ASSERT_TRUE(battle.game.findName("navi").alive()) << line;
            battle.game.tap(screen::middle());
            battle.game.wait(500);
        }
        EXPECT_FALSE(battle.game.findName("tutoPointer").alive()) << "the finger waits for the help";
        if (byKey)
            battle.game.key("back");
        else
            battle.game.tap("閉じる");
        battle.game.wait(500);
        EXPECT_FALSE(battle.game.findName("helpGroup").alive());
        EXPECT_FALSE(battle.game.shows("アプリを終了しますか？"));
        EXPECT_TRUE(battle.game.findName("tutoPointer").alive());
        // The help has gone, so the key now meets the finger's veil, which has no way back of its
        // own.
        battle.game.key("back");
        battle.game.wait(500);
        ASSERT_TRUE(battle.game.shows("アプリを終了しますか？")) << "over the veil the key asks to quit";
        // For this question the finger is hidden but still exists, so visible() is asked here;
        // while the help stood, the finger was not there at all and alive() was the right
        // question.
        EXPECT_FALSE(battle.game.findName("tutoPointer").visible()) << "with no finger over its answers";
        battle.game.tap("いいえ");
        battle.game.wait(500);
        EXPECT_FALSE(battle.game.shows("アプリを終了しますか？"));
        EXPECT_TRUE(battle.game.findName("tutoPointer").visible())
            << "the finger is back once the question is answered";
    }
}

/// In the first guided fight the pointer onto the boss comes on a timer while the field's ヘルプ can be pressed. A
/// press whose action falls due just after the pointer's veil has come still opens a help that closes by its 閉じる,
/// its backdrop and the back key: the pointer stands aside while the help stands, and comes once it has closed.
TEST(BattleScene, AHelpPressedAsTheGuidesPointerComesClosesAndThePointerFollows) {
    // The pointer comes on the field's clock, a fixed number of frames after the field's controls, which come with the
    // round's reply.
    const auto startRound = [](BattleGame& battle) {
        // The counting starts at the frame in which ヘルプ first exists, in the measuring run and in
        // the cases alike. Opening the scene by BattleGame::open could let frames pass that are
        // not counted.
        gm().setView("old.mode_battle", Record{});
        ASSERT_TRUE(battle.game.until([&] { return battle.game.findText("ヘルプ").alive(); }));
    };
    // The pointer's frame is measured and not written down as a number, so the cases keep their
    // timing when the scene's timer changes.
    int arrival = 0;
    {
        // The block ends this game before the cases build their own.
        BattleGame battle{rounds(1e9, 1e7), tutorialBattle1};
        startRound(battle);
        // The limit of 600 frames keeps the loop from running on for good should the pointer not
        // come; the assertion below then reports it.
        while (!battle.game.findName("tutoPointer").alive() && arrival < 600) {
            battle.game.step();
            ++arrival;
        }
        // The lower limit also keeps the step count in the cases positive: with an arrival of 31
        // and a release 4 frames before, 31 - 4 - 2 leaves 25 frames to step.
        ASSERT_GT(arrival, 30) << "the pointer comes while the field is open";
        ASSERT_LT(arrival, 600);
    }
    enum class Close { Button, Backdrop, Key };
    const struct {
        int framesBefore; ///< From the release to the pointer's coming; the press's action runs some 5 frames on.
        Close close;
    } cases[] = {{1, Close::Button}, {2, Close::Backdrop}, {3, Close::Key}, {4, Close::Button}};
    for (const auto& [framesBefore, close] : cases) {
        SCOPED_TRACE(fmt::format("released {} frames before, closed by {}", framesBefore, static_cast<int>(close)));
        BattleGame battle{rounds(1e9, 1e7), tutorialBattle1};
        startRound(battle);
        // The two frames taken off are those for which the finger is held down. With an arrival of
        // 120 and a release 3 frames before, the test steps 115, holds for 2, releases at frame
        // 117 and steps 3 more, so that the pointer comes at frame 120 with the press's action
        // still due.
        battle.game.step(arrival - framesBefore - 2);
        // The place is read once, before the touch begins, so that the press and the release fall
        // on the same point.
        const Point help = battle.game.findText("ヘルプ").contentBounds().center();
        battle.game.touch(TouchPhase::Began, help);
        battle.game.step(2);
        battle.game.touch(TouchPhase::Ended, help);
        battle.game.step(framesBefore);
        ASSERT_TRUE(tutorialPointerShows()) << "the pointer has come";
        battle.game.wait(500);
        ASSERT_TRUE(battle.game.findName("helpGroup").alive());
        // The press's action has run by now, although the veil came first: the help is open and
        // the pointer has given way to it.
        EXPECT_FALSE(battle.game.findName("tutoPointer").alive()) << "it stands out of sight for the help";
        if (close == Close::Button) battle.game.tap("閉じる");
        // The point lies close to the screen's left edge, where the backdrop takes the tap and not
        // the help's window.
        if (close == Close::Backdrop) battle.game.tap(Point{10, 300});
        if (close == Close::Key) battle.game.key("back");
        battle.game.wait(500);
        EXPECT_FALSE(battle.game.findName("helpGroup").alive());
        EXPECT_FALSE(battle.game.shows("アプリを終了しますか？"));
        EXPECT_TRUE(battle.game.findName("tutoPointer").alive()) << "the pointer follows";
    }
}

/// The guide's second and third lines each show a help picture, which stands whole on the screen clear of the speaker
/// and of the speech box.
TEST(BattleScene, TheGuidesPicturesLeaveTheSpeakerAndTheBoxInSight) {
    BattleGame battle{rounds(1e9, 1e7), tutorialBattle2};
    battle.open();
    // This brings up the first line, which has no picture in this test; the two taps in the loop
    // lead to the second and the third.
    battle.game.wait(2500);
    for (const char* picture : {"image/ui/tutorial/tutorialImage3.png", "image/ui/tutorial/tutorialImage14.png"}) {
        battle.game.tap(screen::middle());
        battle.game.wait(500);
        const Node shown = battle.game.findImage(picture);
        ASSERT_TRUE(shown.alive()) << picture;
        const Bounds bounds = shown.contentBounds();
        const Group navi = asGroup(battle.game.findName("navi"));
        ASSERT_TRUE(navi.alive());
        // The parts of the guide are compared one by one, because the bounds of the group as a
        // whole would also take in the space between the speaker and the box.
        for (const Node part : navi.children())
            EXPECT_FALSE(bounds.overlaps(part.contentBounds())) << picture << " covers " << part.name();
        EXPECT_TRUE(bounds.top >= 0 && bounds.left >= 0 && bounds.right <= screen::size().width) << picture;
    }
}

TEST(BattleScene, AWonBossResultShowsItsFirstDropsWithinItsWindowAndClearOfTheExperience) {
    BattleGame battle{rounds(10, 1)};
    battle.open(Record::map({{"flagBoss", true}, {"preloadLoding", false}}));
    ASSERT_TRUE(battle.game.until([&] { return battle.game.shows("次のステージへ"); }, 120'000));
    battle.game.wait(5000); // every section has appeared
    const Bounds title = battle.game.findText("初回クリア報酬").contentBounds();
    const Bounds boss = battle.game.findText("ボス報酬").contentBounds();
    // Equal tops put the two headings in one row; the check after it sees that they do not run
    // into each other there.
    EXPECT_EQ(boss.top, title.top) << "the boss's drops stand beside the first clear's, not out of sight below them";
    EXPECT_FALSE(boss.overlaps(title));
    for (const inspection::Visible& text : inspection::texts()) {
        // The texts that begin with a plus sign are the experience gained.
        if (!text.content.starts_with("+")) continue;
        EXPECT_FALSE(text.bounds.overlaps(title)) << "the experience touches it";
    }
    // This becomes the highest top edge among the buttons. It starts at the screen's height, so
    // tops of 1180 and 1100 give 1100, and without any button the limit is the bottom of the
    // screen.
    double buttons = screen::size().height;
    for (const inspection::Visible& image : inspection::images())
        if (image.content == "image/ui/button/generic_m2.png") buttons = std::min(buttons, image.bounds.top);
    int shown = 0;
    for (const inspection::Visible& image : inspection::images()) {
        // Frames that begin above the heading's lower edge belong to other sections of the result
        // and are passed over.
        if (!image.content.starts_with("image/ui/old/icon_frame_") || image.bounds.top < title.bottom) continue;
        EXPECT_LE(image.bounds.bottom, buttons);
        ++shown;
    }
    // The inspection reports what can be seen, so drops that are cut off by the window would not
    // be listed, and the loop alone would pass with nothing to check.
    EXPECT_GT(shown, 0) << "the first-clear drops lie below the window, out of sight";
}

TEST(BattleScene, TheRematchsQuestionStandsOverTheBossResultAndItsYesFightsAgain) {
    // The round costs 5 fuel here, where the other tests leave the cost at 0, because the question
    // is about spending fuel.
    BattleGame battle{rounds(10, 1, "", 5)};
    battle.open(Record::map({{"flagBoss", true}, {"preloadLoding", false}}));
    ASSERT_TRUE(battle.game.until([&] { return battle.game.shows("再戦する"); }, 120'000));
    battle.game.wait(1000); // the buttons have risen in
    battle.game.press("再戦する");
    ASSERT_TRUE(battle.game.shows("燃料を消費してボス戦を開始しますか？"));
    (void)battle.game.requests();
    // The log has just been emptied, so the single round request counted below is the rematch's.
    battle.game.press("はい");
    battle.game.settle();
    EXPECT_EQ(battle.sent("reqcode@4300"), 1) << "the boss is fought again";
    EXPECT_FALSE(battle.game.shows("燃料を消費してボス戦を開始しますか？"));
}

/// Leaving a union boss's fight costs the fight; the squad's experience that the server gives for it is filed.
TEST(BattleScene, LeavingAUnionBossFightFilesTheSquadsExperience) {
    // The boss can neither fall nor do much harm, so the fight is still going on when the back key
    // is pressed.
    BattleGame battle{rounds(1e9, 1)};
    battle.open(Record::map({{"flagUnionBoss", true}, {"preloadLoding", false}}));
    battle.game.wait(1000);
    battle.game.key("back");
    battle.game.wait(1500);
    ASSERT_TRUE(battle.game.shows("ボスと戦闘中です"));
    battle.game.press("はい");
    battle.game.settle();
    // The log was emptied on opening, so this looks at what was sent during the fight and on
    // leaving it. The win@0 in the request marks it as not won.
    ASSERT_THAT(battle.game.requests(), Contains(StartsWith("reqcode@4308&win@0")));
    EXPECT_EQ(battle.game.scene(), "old.mode_union");
    const Record server = battle.game.server().ask(battle.game.uid(), "reqcode@103");
    for (const Record& partner : server["partners"].values())
        EXPECT_EQ(USER_DATA()["partners"][partner["pid"].integer64()]["exp"].integer64(), partner["exp"].integer64())
            << "partner " << partner["pid"].text();
}

TEST(BattleScene, ATutorialStateWithoutAScriptLeavesTheResultForHome) {
    // The state 5 is neither the 1000 of an ordinary round nor one of the guided fights, yet the
    // scene takes the round for a tutorial, as the next check shows.
    BattleGame battle{rounds(10, 1), 5};
    battle.open();
    ASSERT_EQ(battle.state().kind, BattleKind::Tutorial);
    // The scene is watched by name and not through state(), which would throw as soon as the
    // battle had been left.
    ASSERT_TRUE(battle.game.until([&] { return !battle.inBattle(); }, 60'000))
        << "the won fight's result must not stand with no way out";
    // A tutorial fight that was won goes home without sending the report that an ordinary round
    // sends.
    EXPECT_EQ(battle.sent("reqcode@4302"), 0);
}

TEST(BattleScene, AStoryThatCannotBeFetchedCountsAsEnded) {
    BattleGame battle{rounds(10, 1, R"(, "adv_taskid": 7)")};
    // Set before opening, since the story is asked for ahead of the fight. Without an answer the
    // scene could wait for it for good.
    battle.game.refuse(1200, "ストーリーがありません");
    battle.open();
    ASSERT_TRUE(battle.game.until([&] { return battle.state().phase == ScenePhase::Switching; }, 60'000))
        << "the fight starts and ends although the story never played";
    EXPECT_TRUE(battle.state().fight->won());
}

TEST(BattleScene, ALostBossFightOffersAContinueAndFightsOn) {
    // The extra fields offer the continue, set its price of 50, which comes back in the question's
    // words, and give the spell without damage that is checked after it.
    BattleGame battle{rounds(1e9, 1e7, R"(, "continueBattle": true, "continue_cost": 50, "no_damage_time": 5)")};
    battle.open(Record::map({{"flagBoss", true}, {"preloadLoding", false}}));
    ASSERT_TRUE(battle.game.until([&] { return battle.game.shows("クリスタル50個を消費してコンティニューしますか？"); },
                                  60'000));
    battle.game.press("はい");
    // The wait is short on purpose: the spell without damage must still be running when it is
    // checked, and an attack of 1e7 would fell the squad again once it had ended.
    battle.game.wait(200);
    // Both requests are looked for in one copy of the log, as a second reading would no longer
    // contain them.
    const std::vector<std::string> sent = battle.game.requests();
    EXPECT_THAT(sent, Contains(StartsWith("reqcode@4314&roundNo@31")));
    EXPECT_THAT(sent, Contains(StartsWith("reqcode@111"))) << "the crystals spent reach the user record";
    EXPECT_EQ(battle.state().phase, ScenePhase::Fighting);
    EXPECT_TRUE(battle.state().fight->noDamageActive());
    // The slot can be empty, so it is checked before its hit points are read.
    ASSERT_NE(battle.state().fight->slot(Side::Player, 1), nullptr);
    EXPECT_GT(battle.state().fight->slot(Side::Player, 1)->status.hp, 0) << "the team comes back whole";
}

TEST(BattleScene, ActiveSkillsPlayOneCutInAtATimeWithTheUnitsWords) {
    BattleGame battle{rounds(1e9, 1)};
    battle.open();
    std::set<std::string> words;
    // The words of all the roles that have any are gathered, so the test does not depend on which
    // unit's skill comes first.
    for (const Record& info : _getMaster("role_infos").values())
        if (info["skill_voice"].present()) words.insert(info["skill_voice"].text());
    int most = 0;
    bool spoke = false;
    // These are 2,400 frames, or 40 seconds at 60 a second, looked at every fifth frame.
    for (int frame = 0; frame < 60 * 40; frame += 5) {
        battle.game.step(5);
        const auto images = battle.game.images();
        const int shown = static_cast<int>(std::ranges::count_if(
            images, [](const std::string& path) { return path.starts_with("image/document/live2d/"); }));
        // The largest number of pictures seen in one sample is kept. In the end 1 says two things:
        // that a cut-in was seen, and that no sample showed two.
        most = std::max(most, shown);
        if (shown > 0)
            for (const std::string& text : battle.game.texts())
                spoke = spoke || words.contains(text);
    }
    EXPECT_EQ(most, 1) << "six units' skills come due together, and one cut-in plays";
    EXPECT_TRUE(spoke) << "the cut-in says the unit's words";
}

TEST(BattleScene, EverySampleSkillReachesItsHitFrames) {
    BattleGame battle{{}};
    battle.open();
    ASSERT_FALSE(battle.state().masters.skills.empty());
    for (const auto& [no, skill] : battle.state().masters.skills) {
        std::string hit = skill.hit_effect_name;
        // A skill that names no hit effect takes its own effect's name with the last two
        // characters replaced by "_2": "slash_1" leads to "slash_2".
        if (hit.empty()) hit = skill.effect_name.substr(0, skill.effect_name.size() - 2) + "_2";
        const auto frames = loadFrames("image/document/battleEffect/" + hit + "/", 1).size();
        ASSERT_GT(frames, 0U) << "skill " << no << " has no hit effect " << hit;
        // A hit that is set for a frame beyond the last one would not be reached. With 12
        // pictures, 12 is still allowed and 13 is not.
        for (int frame : skill.damage_frame)
            EXPECT_LE(static_cast<std::size_t>(frame), frames) << "skill " << no << " in " << hit;
    }
}

TEST(BattleScene, AHitsMeterJoltStandsStillWhileTheFightIsPaused) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    const Node meter = battle.game.findName("enemyMeter1");
    ASSERT_TRUE(meter.alive());
    // The pause has to fall while the meter is away from its place, or standing still would prove
    // nothing.
    ASSERT_TRUE(battle.game.until([&] { return meter.x() > 0; }, 30'000)) << "a hit jolts the meter";
    // The scene hands its state out as const; the test takes that away to stop the fight's clock
    // directly, with no pause window coming over the field.
    auto& state = const_cast<BattleState&>(battle.state());
    state.pauseFlag = true;
    const double paused = meter.x();
    battle.game.wait(1000);
    EXPECT_EQ(meter.x(), paused) << "the jolt runs on the fight's clock, which stands still";
    state.pauseFlag = false;
    battle.game.wait(400);
    // With the clock running again the jolt goes on, which shows that the pause held it and that
    // it had not simply ended.
    EXPECT_NE(meter.x(), paused);
}

TEST(BattleScene, ADamageNumberRisesOnTheFightsClockAndStandsWhileItIsPaused) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    Node shown;
    // The node is stored inside the condition, so the one that ended the wait is the one followed
    // from here on, also when further numbers appear.
    ASSERT_TRUE(battle.game.until([&] { return (shown = battle.game.findName("hitNumber")).alive(); }, 30'000));
    auto& state = const_cast<BattleState&>(battle.state());
    state.pauseFlag = true;
    const double paused = shown.y();
    battle.game.wait(1000);
    ASSERT_TRUE(shown.alive()) << "the number waits with the fight";
    EXPECT_EQ(shown.y(), paused);
    EXPECT_EQ(shown.alpha(), 1);
    state.pauseFlag = false;
    battle.game.wait(300);
    // Upwards means a smaller y. After 300 of its 1500 ms the number has left its place but has
    // not yet risen the full 20.
    EXPECT_LT(shown.y(), paused);
    EXPECT_GT(shown.y(), paused - 20);
    // Together with the 300 ms before, this is 1800 ms of the fight's clock, more than the 1500
    // that a number stands. The pause does not count.
    battle.game.wait(1500);
    EXPECT_FALSE(shown.alive()) << "gone once it has risen its 20 over 1500 ms";
}

TEST(BattleScene, APassivesLabelRisesAndStandsOnTheFightsClock) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    // Once the tables have come, the monster learns a passive, which goes off at its first step of the next entry.
    Record monster = DB_MASTER_DATA()["monsters"]["1"];
    ASSERT_TRUE(monster.isMap());
    // The record is changed in place: nothing writes it back, yet the next entry reads the monster
    // with its new skill.
    monster.set("skill_4", 99901);
    DB_MASTER_DATA().child("skills").set(
        "99901", Record::map({{"no", 99901}, {"skill_type", 2}, {"pre_cd", 0}, {"cd", 100}, {"name", "装甲強化"}}));
    // The round is entered a second time, because the monster of the first entry was made before
    // the table changed.
    ASSERT_TRUE(battle.openFighting());
    Node label;
    ASSERT_TRUE(battle.game.until([&] { return (label = battle.game.findName("passiveLabel")).alive(); }, 60'000));
    const double first = label.y();
    auto& state = const_cast<BattleState&>(battle.state());
    state.pauseFlag = true;
    // This is longer than the label's 3600 ms, so a label that ran on real time would be gone by
    // the end of the pause.
    battle.game.wait(4000);
    ASSERT_TRUE(label.alive()) << "the label waits with the fight";
    EXPECT_EQ(label.y(), first);
    state.pauseFlag = false;
    battle.game.wait(1000);
    EXPECT_LT(label.y(), first);
    EXPECT_GE(label.y(), first - 15) << "it rises 15 at most";
    EXPECT_EQ(label.alpha(), 1);
    // With the second before, 4000 ms of the fight's clock have passed, which is past the label's
    // 3600.
    battle.game.wait(3000);
    EXPECT_FALSE(label.alive()) << "gone 3600 ms after it came";
}

TEST(BattleScene, TheDamageASecondReadsWithOneDecimal) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    battle.game.wait(3000);
    int seen = 0;
    for (const inspection::Visible& text : inspection::texts())
        if (text.content.starts_with("DPS")) {
            ++seen;
            // The pattern must fit the whole text: "DPS:12.5" passes, while "DPS:12" and
            // "DPS:12.50" do not.
            EXPECT_THAT(text.content, testing::MatchesRegex("DPS:[0-9]+\\.[0-9]")) << "the header's and each unit's";
        }
    // Two is the least that shows both kinds: the header's figure and that of at least one unit.
    EXPECT_GE(seen, 2);
}

TEST(BattleScene, ANormalAttacksTargetLinesTakeTheirSidesColourAndGoInRealTime) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    // The fills are compared for equality, so a change of either colour in the scene has to be
    // made here as well.
    const Color blue{0.3, 0.65, 0.9, 0.9}, red{1, 0.37, 0.46, 0.8};
    std::set<std::string> sides;
    Node line;
    ASSERT_TRUE(battle.game.until(
        [&] {
            for (const inspection::Visible& named : inspection::namedObjects())
                if (named.content == "targetLine") {
                    line = named.node;
                    // The named object is taken as a group by its id, since the colour is on its
                    // parts.
                    for (Node part : Group(line.id()).children())
                        if (part.fill() == blue)
                            sides.insert("player");
                        else if (part.fill() == red)
                            sides.insert("enemy");
                }
            // The set fills over many frames; the two sides need not attack at the same moment.
            return sides.size() == 2;
        },
        30'000));
    // The fight is stopped while the line last seen is kept in hand. It has to vanish all the
    // same, unlike the damage numbers, which wait with the fight.
    const_cast<BattleState&>(battle.state()).pauseFlag = true;
    battle.game.wait(1100);
    EXPECT_FALSE(line.alive()) << "gone within a second, while the fight stands";
}

TEST(BattleScene, BuffIconsReadArightOnBothSides) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    Fight& fight = *const_cast<BattleState&>(battle.state()).fight;
    Unit* player = fight.slot(Side::Player, 1);
    Unit* enemy = fight.slot(Side::Enemy, 1);
    ASSERT_TRUE(player && enemy);
    const BuffMaster rise{.no = 990, .buff_type = 1, .effect_type = {2}, .impact_value = 0.2, .impact_end = 9};
    // The buff is set twice with the two units changing places, so that one icon appears on either
    // side of the field.
    fight.SetBuff(*player, fight.skillOf(100), rise, *enemy);
    fight.SetBuff(*enemy, fight.skillOf(100), rise, *player);
    battle.game.wait(300);
    int seen = 0;
    for (const inspection::Visible& image : inspection::images())
        if (image.content == "image/ui/icon/battleEffect/atk_up.png") {
            ++seen;
            // A point one step to the right inside the icon must also lie to the right on the
            // screen. At half size, 0 and 1 may come out at 100 and 100.5; under a mirrored parent
            // they would be 100 and 99.5.
            EXPECT_GT(image.node.localToContent({1, 0}).x, image.node.localToContent({}).x) << "not mirrored";
        }
    EXPECT_EQ(seen, 2);
}

// The comparisons are strict, so boxes that share no more than an edge do not overlap: one from 0
// to 10 and one from 10 to 20 are clear of each other.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Writes both boxes out for a failure's message, each as left, top to right, bottom.
std::string boxes(const Bounds& a, const Bounds& b) {
    return fmt::format("{},{} to {},{} and {},{} to {},{}", a.left, a.top, a.right, a.bottom, b.left, b.top, b.right,
                       b.bottom);
}

/// The numbers stand 1500 ms, so that the hits of several units, and the several hits of one, come to stand at once:
/// each stands clear of all the others, with a gap beside it.
/// Also while the guided fight's lines stand over the field, whose tap catcher covers the whole screen.
TEST(BattleScene, TheNumbersStandingAtOnceCoverNoneOfEachOther) {
    for (const int state : {1000, tutorialBattle2}) {
        SCOPED_TRACE(state);
        BattleGame battle{rounds(1e9, 1), state};
        ASSERT_TRUE(battle.openFighting());
        Node first;
        ASSERT_TRUE(battle.game.until([&] { return (first = battle.game.findName("hitNumber")).alive(); }, 30'000));
        // The numbers are read as children of the group they stand in, so what lies over the field
        // plays no part in finding them.
        const Group field = first.parent();
        std::size_t most = 0;
        // The samples cover 150 times 4, that is 600 frames, longer than a single number stands,
        // so numbers come and go between them.
        for (int sample = 0; sample < 150; ++sample) {
            battle.game.step(4);
            std::vector<Node> numbers;
            for (const Node& node : field.children())
                if (node.name() == "hitNumber" && node.visible()) numbers.push_back(node);
            most = std::max(most, numbers.size());
            for (std::size_t one = 0; one < numbers.size(); ++one) {
                // Side by side, two numbers keep a gap, or they would read as one.
                const Bounds own = numbers[one].contentBounds();
                // Only one box of the pair is widened, which asks for a gap of 3 in all. A number
                // from 50 to 80 is taken as 47 to 83, so a neighbour that begins at 82 fails and
                // one that begins at 83 passes. Above and below, the boxes may touch.
                const Bounds a{own.left - 3, own.top, own.right + 3, own.bottom};
                for (std::size_t other = one + 1; other < numbers.size(); ++other)
                    EXPECT_FALSE(overlap(a, numbers[other].contentBounds()))
                        << "two numbers cover or touch each other: " << boxes(own, numbers[other].contentBounds())
                        << " at sample " << sample;
            }
            // One bad sample is enough; numbers that overlap would go on failing in the samples
            // after it and fill the log.
            if (HasFailure()) return;
        }
        // Without several numbers at once there would be few pairs to compare, or none, and the
        // test would pass for want of them.
        EXPECT_GE(most, 4U) << "the fight showed several numbers at once";
    }
}

/// The header's controls slide in over the first half second of the fight and a number rises 20 as it stands: from
/// the first hit on, no number stands under where a fixed plate of the boss fight's screen comes to rest.
TEST(BattleScene, NoNumberStandsUnderAFixedPlateFromTheBossFightsStart) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting(Record::parse(R"({"flagBoss": true})")));
    std::vector<std::pair<std::string, Bounds>> seen;
    // The boxes are collected first and compared later, because the plates are still sliding in
    // during these 180 frames and are wanted where they come to rest.
    for (int frame = 0; frame < 180; frame += 2) {
        battle.game.step(2);
        for (const inspection::Visible& text : inspection::texts())
            if (text.node.name() == "hitNumber") seen.emplace_back(text.content, text.node.contentBounds());
    }
    ASSERT_FALSE(seen.empty()) << "the fight's first three seconds showed numbers";
    std::vector<std::pair<std::string, Bounds>> plates{
        {"the title", battle.game.findText("Boss Battle").contentBounds()},
        {"the header", battle.game.findImage("image/ui/battle/battle_header.png").contentBounds()},
        {"auto mode", battle.game.findImage("image/ui/battle/battle_auto.png").contentBounds()},
        {"the speed", battle.game.findImage("image/ui/battle/battle_speedbase.png").contentBounds()}};
    // The time limit's words change as it runs, so it is found by its beginning, and its plate is
    // the group around the text.
    for (const inspection::Visible& text : inspection::texts())
        if (text.content.starts_with("制限時間"))
            plates.emplace_back("the time limit", text.node.parent().contentBounds());
    // Four plates are named above, so five means that the time limit was found exactly once.
    ASSERT_EQ(plates.size(), 5U);
    for (const auto& [number, box] : seen)
        for (const auto& [plate, bounds] : plates)
            EXPECT_FALSE(overlap(box, bounds)) << number << " stands under " << plate << ": " << boxes(box, bounds);
}

/// The result's emblem unfolds 200 ms after the result shows: a skill's cut-in, which plays 3000 ms in real time,
/// has gone by then, its picture and its words with it, and so have the damage numbers.
TEST(BattleScene, NoCutInOrNumberStandsUnderTheVictoryEmblem) {
    BattleGame battle{rounds(1e9, 1)};
    battle.open(Record::parse(R"({"flagBoss": true})"));
    ASSERT_TRUE(battle.game.until([&] { return battle.game.showsImage("image/ui/home/serif.png"); }, 60'000))
        << "a skill's cut-in speaks";
    // The enemies are brought down directly while the cut-in is up, by taking off as many hit
    // points as they have, so the victory comes at the moment that the test is about. Slots
    // without an enemy give null and are passed over.
    for (int slot = 1; slot <= 6; ++slot)
        if (Unit* enemy = battle.state().fight->slot(Side::Enemy, slot))
            battle.state().fight->AddHP(*enemy, -enemy->status.hp);
    ASSERT_TRUE(battle.game.until([&] { return battle.game.showsImage("image/ui/battle/victory_name.png"); }, 10'000));
    // This is the moment at which the emblem unfolds, so whatever is still there now would be seen
    // beneath it.
    battle.game.wait(200);
    for (const std::string& image : battle.game.images()) {
        EXPECT_THAT(image, Not(StartsWith("image/document/live2d/"))) << "the cut-in's picture";
        EXPECT_NE(image, "image/ui/home/serif.png") << "the cut-in's words";
    }
    // The numbers stood on the fight's clock, which has stopped: they go with the fight rather than stay frozen.
    EXPECT_FALSE(battle.game.findName("hitNumber").alive()) << "a damage number stands under the result";
}

TEST(BattleScene, TheHeaderMarksTheFuelAndTheCoinEachWithItsOwnIcon) {
    BattleGame battle{rounds(1e9, 1)};
    ASSERT_TRUE(battle.openFighting());
    EXPECT_TRUE(battle.game.showsImage("image/ui/globalmenu/head_icon1.png")) << "the fuel's";
    EXPECT_TRUE(battle.game.showsImage("image/ui/globalmenu/head_icon2.png")) << "the coin's";
    EXPECT_FALSE(battle.game.showsImage("image/ui/globalmenu/head_icon3.png")) << "the crystals' is no counter here";
}

/// Six monsters, the longest names of the sample among them, in every slot of the formation, in a round of a long
/// name.
TEST(BattleScene, TheHeaderThePlatesAndTheNumbersKeepClearOfEachOther) {
    // rounds() gives one monster with a short round name, so this test writes its own handler for
    // the round request.
    const auto sixMonsters = [](server::Registry& registry) {
        registry.handle(4300,
                        [](server::Call&) -> server::Answer {
                            Record monsters = Record::list();
                            for (int no : {5005, 5006, 3, 5001, 5004, 5002})
                                monsters.push(Record::parse(
                                    fmt::format(R"({{"no": {}, "status": {{"hp": 1e9, "atk": 1, "acc": 100}}}})", no)));
                            // This text is parsed as it stands and needs no doubled braces, unlike
                            // the formatted one above it.
                            Record data = Record::parse(
                                R"({"roundDatas": {"no": 101, "name": "5-10 司令壕", "chapterName": "凍てつく港湾",
                                                   "hourCoin": 1440, "hourExp": 720},
                                    "clearStar": "000"})");
                            // The list is set into the nested part of data itself, so the reply
                            // that is returned contains it.
                            data.child("roundDatas").set("monsterDatas", monsters);
                            return data;
                        },
                        {.earlier = true});
    };
    BattleGame battle{sixMonsters};
    ASSERT_TRUE(battle.openFighting());
    const Bounds round = battle.game.findName("roundName").contentBounds();
    const Bounds chapter = battle.game.findText("凍てつく港湾").contentBounds();
    const Bounds coin = battle.game.findImage("image/ui/icon/fight_drop_coin.png").contentBounds();
    EXPECT_LE(chapter.right, round.left) << boxes(chapter, round);
    EXPECT_LT(round.right, coin.left) << "the round's name ends short of the hourly coin: " << boxes(round, coin);

    // The plates are looked up afresh at each call. A slot without one is left out, so the number
    // found shows whether the formation is full.
    const auto plates = [&] {
        std::vector<Bounds> found;
        for (int slot = 1; slot <= 6; ++slot)
            if (const Node plate = battle.game.findName(fmt::format("enemyPlate{}", slot)); plate.alive())
                found.push_back(plate.contentBounds());
        return found;
    };
    const std::vector<Bounds> first = plates();
    // Besides proving the formation full, this makes the index fit the slot: first[0] is slot 1,
    // as the messages below take for granted.
    ASSERT_EQ(first.size(), 6U);
    for (int slot = 1; slot <= 6; ++slot) {
        const Bounds name = battle.game.findName(fmt::format("enemyName{}", slot)).contentBounds();
        const Bounds meter = battle.game.findName(fmt::format("enemyMeter{}", slot)).contentBounds();
        EXPECT_LT(name.bottom, meter.top)
            << "slot " << slot << ": the name stands above its meter, clear of it: " << boxes(name, meter);
    }
    for (const Bounds& plate : first)
        EXPECT_TRUE(plate.left >= 0 && plate.right <= screen::size().width)
            << "a plate is cut off at the screen's edge: " << plate.left << " to " << plate.right;
    // The inner loop starts behind the outer one, so each of the 15 pairs is compared once.
    for (std::size_t one = 0; one < first.size(); ++one)
        for (std::size_t other = one + 1; other < first.size(); ++other)
            EXPECT_FALSE(overlap(first[one], first[other]))
                << fmt::format("the plates of slots {} and {} overlap: ", one + 1, other + 1)
                << boxes(first[one], first[other]);

    int numbers = 0;
    for (int sample = 0; sample < 40; ++sample) {
        battle.game.step(6);
        for (const std::string& text : battle.game.texts()) {
            // Damage numbers are told from other texts by what they consist of: "128" and "Miss!"
            // are kept, while "5-10 司令壕" and an empty text are not.
            if (text != "Miss!" && (text.empty() || text.find_first_not_of("0123456789") != std::string::npos))
                continue;
            ++numbers;
            const Bounds number = battle.game.findText(text).contentBounds();
            // The plates are read again for this comparison and not taken from the first look, so
            // both boxes belong to the same frame.
            for (const Bounds& plate : plates())
                EXPECT_FALSE(overlap(number, plate))
                    << "the number " << text << " hides a plate: " << boxes(number, plate);
        }
    }
    EXPECT_GT(numbers, 0) << "the fight showed its numbers";
}

} // namespace
} // namespace torva::old::battle
