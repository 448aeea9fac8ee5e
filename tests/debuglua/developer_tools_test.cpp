/*
 * Drives the developer scenes of a sandbox build as a player would, by caption, key and drag, and
 * judges them by the scene reached, the files found missing and what was saved. The battle sandbox
 * and the layout editor work on saved files, which a test can seed through Game's options and read
 * back afterwards.
 */
#include "core/saved_files.hpp"
#include "debuglua/layout_editor/layout_document.hpp"
#include "platform/inspection.hpp"
#include "tests/support/game.hpp"
#include "toolkit/layout.hpp"

namespace torva::debuglua {
namespace {

using testing::IsEmpty;

constexpr const char* sandboxScene = "debuglua.mode_battle_debug";

// inner lies in half, whose children are drawn at half width: 300 + 100 * 0.5 puts it at 350 on
// screen. The note is a field that must survive saving.
constexpr const char* draftScreen = R"({"note": "kept", "object": [
    {"name": "main", "child": [
        {"name": "card", "prefabName": "chat", "x": 280, "y": 280},
        {"name": "plate", "windowType": -1, "r": 1, "x": 100, "y": 100}]},
    {"name": "half", "x": 300, "y": 100, "child": [
        {"name": "inner", "windowType": -1, "g": 1, "x": 100, "y": 0, "xScale": 1, "yScale": 1}]}]})";

void openInEditor(Game& game, std::string_view file) {
    game.open("mode_ui_setting");
    game.press(file);
}

TEST(DeveloperTools, AreUnknownOutsideSandboxBuilds) {
    Game game;
    EXPECT_FALSE(gm().followLink("ui_setting"));
    EXPECT_FALSE(gm().knows(sandboxScene));
    EXPECT_FALSE(gm().knows("old.mode_bench"));
}

TEST(DeveloperTools, TheTitleOpensEachBeforeAnyLoginAndEachLeadsBack) {
    Game game{{.account = Account::None, .sandbox = true}};
    game.open("mode_title");
    for (const auto& [caption, scene] : {std::pair{"gacha", "debuglua.mode_quasko"},
                                         {"effect", "debuglua.mode_tollvek"},
                                         {"window", "debuglua.mode_prenn"},
                                         {"battle", sandboxScene},
                                         {"earlier", "old.mode_bench"}}) {
        ASSERT_TRUE(game.until([&] { return game.findText(caption).alive(); }));
        game.wait(3000);
        game.press(caption);
        EXPECT_EQ(game.scene(), scene);
        game.pressName("back");
        EXPECT_EQ(game.scene(), "mode_title");
    }
}

TEST(TestBenches, EveryPresentationShowsWithAllItsFiles) {
    const std::pair<const char*, std::vector<const char*>> benches[] = {
        {"debuglua.mode_quasko", {"ガチャ演出", "ガチャ特別演出", "ボックス演出"}},
        {"debuglua.mode_tollvek", {"キャラ獲得演出", "フレームアニメ", "インフォメーション"}},
        {"debuglua.mode_prenn", {"チーム選択", "アイテム詳細"}},
    };
    Game game{{.account = Account::Veteran, .sandbox = true}};
    for (const auto& [scene, captions] : benches) {
        for (const char* caption : captions) {
            game.open(scene);
            // Counted once the scene stands, so that only what the caption opens can raise the
            // number.
            const int before = inspection::counts().nodes;
            game.press(caption);
            EXPECT_GT(inspection::counts().nodes, before) << caption;
            // Files that a presentation asks for late must have been requested before missing() is
            // read.
            game.wait(15'000);
            EXPECT_THAT(game.missing(), IsEmpty()) << caption;
        }
    }
}

TEST(BattleSandbox, FightsTheSampleUnitsWithoutTheServerAndComesBack) {
    Game game{{.sandbox = true}};
    game.open(sandboxScene);
    // The caption names the present state, so pressing OFF turns the arena style on.
    game.press("アリーナ式:OFF");
    game.press("バトル開始");
    ASSERT_EQ(game.scene(), "mode_battle");
    EXPECT_EQ(NOWVIEDATA().post["arenaDebug"], Record(true));
    EXPECT_TRUE(game.until([&] { return game.scene() == sandboxScene; }, 300'000));
    EXPECT_THAT(game.requests(), testing::Each(testing::StartsWith("reqcode@100&")));
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_TRUE(game.shows("アリーナ式:ON"));
}

TEST(BattleSandbox, ABrokenFileIsKeptAndStartsNoBattleUntilItIsMended) {
    constexpr const char* file = "debug_team/enemy_data";
    Game game{{.sandbox = true, .files = {{file, "[{"}}}};
    game.open(sandboxScene);
    game.press("バトル開始");
    EXPECT_EQ(game.scene(), sandboxScene);
    // The text that failed to parse must stay as it was, so that it can still be mended.
    EXPECT_EQ(loadSavedText(file), "[{");

    dataSaveSys(file, R"([{"no": 1, "status": {"hp": 77}}])");
    // The scene is already open, so the mended file has to be read again before the battle starts.
    game.press("再読み込み");
    game.press("バトル開始");
    EXPECT_TRUE(NOWVIEDATA().post["stage_data"]["wave_info"][1][1]["status"]["hp"].is(77));
}

TEST(LayoutEditor, SavesMovesInEachEntrysOwnCoordinatesForTheGameToRead) {
    Game game{{.sandbox = true, .files = {{"draft_ui", draftScreen}}}};
    openInEditor(game, "draft_ui");
    game.drag({110, 110}, {130, 150});
    // Ten pixels on screen are 20 of inner's own units, so its x goes from 100 to 120.
    game.drag({360, 110}, {370, 110});
    game.key("down");
    game.key("down");
    // Takes back the second key press only, which leaves inner's y at 1.
    game.press("戻す");
    // Selects half, the entry before inner, so that the next drag moves the parent and leaves
    // inner's own coordinates alone.
    game.press("前");
    game.drag({300, 100}, {300, 70});
    game.press("保存");

    game.open(Harness::blankScene);
    // The game's loader is given the name draft and finds draft_ui.
    const Layout layout = loadUIData(newGroup(game.root()), newGroup(game.root()), "draft");
    EXPECT_EQ(layout["plate"].position(), (Point{120, 140}));
    EXPECT_EQ(layout["inner"].position(), (Point{120, 1}));
    EXPECT_EQ(layout["half"].position(), (Point{300, 70}));
    EXPECT_TRUE(layout.prefab("card").loaded());
    EXPECT_TRUE(loadSavedRecord("draft_ui")["note"].is("kept"));
}

TEST(LayoutEditor, APieceIsShownAboutTheCentreAndSavedRelativeToIt) {
    Game game{{.sandbox = true}};
    const auto piece = LayoutDocument::open({LayoutFile::Kind::Piece, "chat"});
    const Point shipped = positionOf(piece->entries().front());
    game.open("mode_ui_setting");
    // Each drag scrolls the list by 90 pixels until the row appears; the search gives up after
    // ten.
    for (int drags = 0; drags < 10 && !game.findText("prefab/chat").alive(); ++drags)
        game.drag({282, 290}, {282, 200}, 60);
    game.settle();
    game.press("prefab/chat");
    // A stored position is an offset from the screen's centre, so the grab point adds the two.
    game.drag(screen::center + shipped, screen::center + shipped + Point{15, 0});
    game.press("保存");
    EXPECT_EQ(positionOf(LayoutDocument::open(piece->file())->entries().front()), (shipped + Point{15, 0}));
}

TEST(LayoutEditor, LosesNoWorkSilently) {
    Game game{{.sandbox = true, .files = {{"broken_ui", "{"}, {"draft_ui", draftScreen}}}};
    openInEditor(game, "broken_ui");
    EXPECT_TRUE(game.shows("読み込めません"));

    openInEditor(game, "draft_ui");
    game.drag({110, 110}, {130, 150});
    files::remove("draft_ui", Folder::Documents);
    // A folder with the file's own name, itself holding a folder, makes the save fail.
    files::makeFolders("draft_ui/in-the-way", Folder::Documents);
    game.press("保存");
    EXPECT_TRUE(game.shows("保存できません"));
    game.press("閉じる");
    // Closing with unsaved changes asks first; はい agrees to lose them.
    game.press("はい");
    EXPECT_FALSE(game.findText("保存").alive());
}

} // namespace
} // namespace torva::debuglua
