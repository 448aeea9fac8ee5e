/*
 * Walks the quest scene from the hub through its pages into battles and back, for new players,
 * veterans and players in the middle of the tutorial. A QuestGame opens either the scene or one
 * page with a post record, and the tests then press, drag or fight from there. Replies can be
 * refused or replaced beforehand to show where a page falls back to. The hub and the submenu share
 * the scene name mode_quest, so onHub is needed to tell them apart.
 */
#include "platform/inspection.hpp"
#include "scenes/quest/hub/stage_selectors.hpp"
#include "tests/scenes/quest/quest_game.hpp"

namespace torva::quest {
namespace {

using testing::Contains;
using testing::IsEmpty;

// This clock and the next are given to the game at its start and decide which event the eventStage
// page shows. They lie 345,600 seconds apart, which is exactly four days.
constexpr Timestamp duringTowerEvent = 1'748'865'600;
constexpr Timestamp duringRaidEvent = 1'749'211'200;

/// Whether the stage is the selected one: the panel's title stands at the top left.
bool selects(const QuestGame& game, std::string_view name) {
    // A listed stage shows its name once in the list, and the selected one shows it again in the
    // panel. One match therefore means listed but not selected.
    return std::ranges::count(game.texts(), name) == 2;
}

// Expects a page with a stage that may be skipped. The dialog starts at one clear, so a count of 3
// presses plus twice. It returns after the result has been confirmed, with the page in front
// again.
void quickClear(QuestGame& game, int count) {
    game.press("出撃準備");
    game.press("SKIP");
    for (int more = 1; more < count; ++more)
        game.pressImage("image/ui/volume_plus.png");
    game.press("はい");
    // The result plays in steps that taps hurry along. The button is looked for again after the
    // wait, because it may have appeared meanwhile and a further tap would then fall on the
    // finished result. Ten rounds bound the loop if it never comes.
    for (int taps = 0; taps < 10 && !game.findText("確認").alive(); ++taps) {
        game.wait(1500);
        if (!game.findText("確認").alive()) game.press(Point{282, 5});
    }
    game.wait(1000);
    game.press("確認");
}

TEST(QuestHub, TheTutorialsHolesLeadIntoTheFirstBattleAndOutOfTheLastLesson) {
    // The presses are given as offsets from the screen's centre, where the lesson's holes are. The
    // scene is asked for worldRaid, yet the same presses must work, so a running lesson goes
    // before the requested view.
    const auto throughHoles = [](QuestGame& game) {
        game.open("mode_quest", Record::map({{"currentView", "worldRaid"}}));
        game.wait(500);
        game.press(screen::center + Point{162, 16});
        game.press(screen::center + Point{0, -58});
        game.press(screen::center + Point{-102, 135});
    };
    {
        // The inner block ends this game before the next one starts with a later tutorial state.
        QuestGame game({.tutorialState = 70});
        throughHoles(game);
        game.press(screen::center + Point{0, 135});
        ASSERT_TRUE(game.reaches("mode_battle"));
        EXPECT_EQ(NOWVIEDATA().post, Record::parse(R"({"teamNo": 1, "battleType": "NORMAL", "stageNo": 101})"));
    }
    QuestGame game({.tutorialState = 130});
    game.open("mode_quest");
    // Four taps pass the lesson's lines, and the player ends up at home. The holes are then gone
    // through again from a new visit to the scene.
    for (int line = 0; line < 4; ++line)
        game.press(screen::center);
    EXPECT_EQ(game.scene(), "mode_home");
    throughHoles(game);
    // The step to state 1000 must be reported to the server, and the sortie button must be there
    // for the player to go on alone.
    EXPECT_THAT(game.requests(), Contains("reqcode@305&tutorialState@1000"));
    EXPECT_TRUE(game.findText("出撃").alive());
}

// Whatever a hole of the tutorial lets through beside its button, the player finds the way back to the lesson.
TEST(QuestHub, APageStrayedIntoDuringTheTutorialLeadsBackToTheLesson) {
    QuestGame game({.tutorialState = 70});
    game.open("mode_quest");
    game.wait(500);
    ASSERT_TRUE(game.findName("tutoPointer").alive());
    // Every point that can be pressed is tested against the daily panel, as a hole cut too wide
    // would let the player into it.
    for (const Point point : inspection::pressable())
        EXPECT_FALSE(game.findName("dailyStage").contentBounds().contains(point)) << "the next panel shows through";

    game.press(screen::center + Point{162, 16});
    game.press(Point{screen::centerX, 75}); // The character row's edge shows through the chapter's hole.
    game.press("鉄山イワネ");
    EXPECT_FALSE(game.findName("tutoPointer").alive()) << "the chapter's pointer would veil the page";
    game.pressName("back");
    EXPECT_TRUE(game.findName("tutoPointer").alive()) << "the chapter list points at the first chapter again";
    // The same offset as in the undisturbed lesson works again, so the detour has not moved or
    // used up the step.
    game.press(screen::center + Point{0, -58});
    EXPECT_TRUE(game.findText("出撃準備").alive());
}

TEST(QuestHub, TheWorkshopsHoleLetsThroughTheWorkshopAlone) {
    QuestGame game({.tutorialState = 90});
    game.open("mode_quest");
    // Two lines are tapped away before the pointer appears.
    for (int line = 0; line < 2; ++line)
        game.press(screen::center);
    ASSERT_TRUE(game.findName("tutoPointer").alive());
    // The veil takes what falls beside the hole: one point for it, one for the button beneath.
    EXPECT_THAT(inspection::pressable(), testing::SizeIs(2)) << testing::PrintToString(inspection::pressable());
    // Only 22 units of height separate this point from the hole. The veiled press comes first
    // because the one that works leaves the scene.
    game.press(Point{screen::centerX + 247, 126});
    EXPECT_EQ(game.scene(), "mode_quest") << "the team's button below stays veiled";
    game.press(Point{screen::centerX + 247, 104});
    EXPECT_EQ(game.scene(), "mode_craft");
}

TEST(QuestHub, WhatCannotBeShownFallsBackWithItsReason) {
    QuestGame game;
    const std::pair<const char*, int> pages[] = {{"mainStage", 401},  {"dailyStage", 402},  {"charaStage", 407},
                                                 {"towerStage", 408}, {"eventStage", 1601}, {"worldRaid", 403}};
    // The refusal's text is the page's own name, so finding it on the hub proves both that the
    // reason is shown and that it belongs to this page. The character number goes to all the
    // pages, though it is charaStage that falls back without it, as the next loop shows.
    for (const auto& [view, code] : pages) {
        game.refuse(code, view);
        game.openPage(view, Record::map({{"charaNo", 101}}));
        EXPECT_TRUE(game.onHub() && game.shows(view)) << view;
    }
    for (const char* view : {"nowhere", "charaStage"}) {
        game.openPage(view);
        EXPECT_TRUE(game.onHub()) << view;
    }
    // These replies succeed but leave the page nothing to show: an event that is not open, and a
    // raid record with little more than its battle count. They must lead to the hub just as a
    // refusal does.
    game.answer(400, R"("event_open": false)");
    game.openPage("eventStage");
    EXPECT_TRUE(game.onHub());
    game.answer(403, R"("world_raid_user": {"battle_count": 4})");
    game.openPage("worldRaid");
    EXPECT_TRUE(game.onHub());
    EXPECT_THAT(game.missing(), IsEmpty());

    // Here the hub's own request is refused, so there is no hub to fall back to and the player
    // goes home with the reason. The wait is therefore for mode_home.
    game.refuse(400, "混雑しています");
    gm().setView("mode_quest");
    EXPECT_TRUE(game.until([&] { return game.scene() == "mode_home" && game.shows("混雑しています"); }));
}

TEST(QuestHub, TheSubMenuIsGatedAndBacksOutLevelByLevel) {
    // The saved file is in place before the scene opens, and the hub must show the mark batch2
    // from it.
    QuestGame game({.files = {{"batch_search", R"({"2": 1})"}}});
    game.open("mode_quest");
    EXPECT_TRUE(game.showsImage("batch2"));
    game.pressName("subStage");
    game.pressName("worldRaid");
    // The locked raid answers with the level it needs and leaves the submenu open, so one back
    // reaches the hub and a second one home.
    EXPECT_TRUE(game.shows("大型撃退戦は司令官レベル10で開放されます"));
    game.pressName("back");
    EXPECT_TRUE(game.onHub());
    game.pressName("back");
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST(QuestHub, TheSpecialOperationsPagesLeadBackToTheirMenu) {
    QuestGame game;
    for (const char* view : {"towerStage", "eventStage", "worldRaid"}) {
        game.openPage(view);
        game.pressName("back");
        EXPECT_EQ(game.scene(), "mode_quest") << view;
        // The scene's name alone would also fit the hub. The tower's button being there while
        // onHub is false shows that it is the submenu.
        EXPECT_TRUE(game.findName("towerStage").alive() && !game.onHub()) << view;
        game.pressName("back");
        EXPECT_TRUE(game.onHub()) << view;
    }
}

TEST(QuestPages, EachLeadsToItsBattleAndBackToWhereItWas) {
    QuestGame game;
    game.clearOnServer({2001});
    // Each case gives the page, its post record, the request that its battle must send, and a text
    // that the page must show after the battle. The same game runs through all the cases, so what
    // one battle wins is still there in the next. The numbers in the request are built from the
    // post: chapter 1 and stage 2 become 102. The daily page shows two attempts left, one of its
    // three having been spent by this battle.
    const struct {
        const char* view;
        const char* post;
        const char* start;
        const char* afterwards;
    } cases[] = {{"mainStage", R"({"chapterNo": 1, "stageNo": 2})", "reqcode@600&stageNo@102&teamNo@1", "街道に居座る"},
                 {"mainStage", "{}", "reqcode@600&stageNo@301&teamNo@1", "爆雷の埋まる"},
                 {"dailyStage", R"({"stageNo": 2})", "reqcode@600&stageNo@1021&teamNo@1&isDaily@1", "残り2回"},
                 {"eventStage", R"({"difficult": 2})", "reqcode@612&stageNo@2011&teamNo@1", "/12"},
                 {"charaStage", R"({"charaNo": 102})", "reqcode@622&teamNo@1&stageNo@5201", "イワネの装甲"},
                 {"towerStage", "{}", "reqcode@616&teamNo@1&stageNo@1", "第2層"}};
    for (const auto& [view, post, start, afterwards] : cases) {
        game.openPage(view, Record::parse(post));
        game.press("出撃準備");
        game.fight();
        // The request is checked in full because the pages differ in its number and in the order
        // of its fields.
        EXPECT_THAT(game.requests(), Contains(start));
        EXPECT_TRUE(game.shows(afterwards)) << start;
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(QuestPages, TheListIsDraggedAndNoticesFollowOneAnother) {
    QuestGame game;
    // Two notices arrive together with a stage number of 99. The second notice must wait until the
    // first is confirmed, and the selection then stands on the stage named below.
    game.openPage("mainStage", Record::parse(R"({"chapterNo": 1, "stageNo": 99, "open_content": [
        {"typeName": "normal", "text": "一つ目"}, {"typeName": "normal", "text": "二つ目"}]})"));
    EXPECT_FALSE(game.shows("二つ目"));
    game.press("確認");
    EXPECT_TRUE(game.shows("二つ目"));
    game.press("確認");
    EXPECT_TRUE(selects(game, "森の主"));
    // A drag of 25 units is enough to turn the list to another stage. The settle is needed because
    // the list comes to rest after it is let go.
    game.drag({480, 135}, {480, 160});
    game.settle();
    EXPECT_TRUE(selects(game, "森の入口"));
    game.press("毒の小径");
    EXPECT_TRUE(selects(game, "毒の小径"));
    game.pressName("back");
    EXPECT_TRUE(game.onHub() && game.showsImage("chapter_3"));
}

/// The back key over a notice of what a battle opened leads on as a tap or its button does, and never asks to quit.
TEST(QuestPages, TheBackKeyLeadsThroughTheNoticesOfWhatOpened) {
    QuestGame game;
    const std::string opened = "新たな探索先「森」が開放されました!";
    game.openPage("mainStage", Record::parse(R"({"chapterNo": 1, "open_content": [
        {"typeName": "super", "text": "第1章クリア"}, {"typeName": "normal", "text": ")" +
                                             opened + R"("}]})"));
    game.wait(1000);
    // In the first round the other notice is on top, so the text is hidden and the back key brings
    // it up. In the second it is showing and the same key takes it away. Either way its state must
    // flip.
    for (const bool openedShows : {false, true}) {
        EXPECT_EQ(game.shows(opened), openedShows);
        game.key("back");
        game.settle();
        EXPECT_NE(game.shows(opened), openedShows);
        EXPECT_FALSE(game.shows("アプリを終了しますか？")) << openedShows;
    }
}

TEST(QuestPages, TheDialTurnsToTheEntryAtWhichItIsLetGo) {
    QuestGame game;
    QuestVisit visit{.detailGroup = newGroup(game.root())};
    makeStageDial(visit, newGroup(game.root()).at(500, 160),
                  Record::parse(R"([{"name": "a"}, {"name": "b"}, {"name": "c"}])"), StageKind::Chara);
    game.settle();
    // Both points lie about 180 units from the dial's centre at (500, 160), so the drag follows
    // the rim, upwards through some 36 degrees. A straight pull would not test the turning.
    game.drag({320, 160}, {354, 54});
    game.settle();
    // Entries count from 1, so the third is "c". Its height must match the centre's 160, which
    // shows that the dial came to rest on the entry and not between two.
    EXPECT_EQ(visit.nowStage, 3);
    EXPECT_NEAR(game.findText("c").localToContent().y, 160, 0.01);
}

TEST(QuestPages, QuickClearsChargeAndTheLastAttemptCanBeRestored) {
    QuestGame game;
    // Both stages are cleared beforehand, ahead of the quick clears on the daily and the event
    // page.
    game.clearOnServer({1011, 2001});
    const double tickets = itemCount(10009);
    const double fuel = itemCount(ITEM_STAMINA);
    game.openPage("dailyStage");
    quickClear(game, 3);
    EXPECT_THAT(game.requests(), Contains("reqcode@614&teamNo@1&difficult@1&costNum@3&dailyType@1"));
    // Three clears take three tickets and 30 fuel, which is 10 fuel for each.
    EXPECT_EQ(itemCount(10009), tickets - 3);
    EXPECT_EQ(itemCount(ITEM_STAMINA), fuel - 30);

    // The refusal meets the first try alone. That one must leave the count at 0, and the second,
    // with the same presses, brings back all three attempts.
    game.refuse(410, "回復できません");
    for (const char* left : {"残り0回", "残り3回"}) {
        game.press("出撃準備");
        game.press("はい");
        EXPECT_TRUE(game.shows(left));
    }

    game.openPage("mainStage", Record::map({{"chapterNo", 2}, {"stageNo", 3}}));
    quickClear(game, 1);
    // A chapter's stage is named by chapter and stage, where the daily one had a type, and the
    // event below uses a request number of its own.
    EXPECT_THAT(game.requests(), Contains("reqcode@614&teamNo@1&difficult@1&costNum@1&chapterNo@2&stageNo@3"));
    game.openPage("eventStage");
    quickClear(game, 1);
    EXPECT_THAT(game.requests(), Contains("reqcode@615&teamNo@1&difficult@1&stageNo@1&costNum@1"));
}

TEST(QuestPages, AnEmptyTankPointsToTheTownWithAWayBack) {
    QuestGame game;
    game.openPage("dailyStage");
    // Nine fuel is one short of the 10 that a daily clear costs. It is set after the page has
    // opened, so the check must read the fuel at the press and not earlier.
    SetUserData(Record::map({{"no", ITEM_STAMINA}, {"num", 9}}));
    gm().add<Scene>("mode_town");
    game.press("出撃準備");
    game.press("拠点へ");
    // The post names the scene and the page to come back to, so the town can return the player to
    // the daily stages.
    EXPECT_EQ(NOWVIEDATA().post,
              Record::parse(R"({"backScene": "mode_quest", "backPost": {"currentView": "dailyStage"}})"));
}

TEST(QuestPages, TheTowersEventClimbsOpenFloorsAndRestoresAttempts) {
    QuestGame game({.account = Account::Veteran, .time = duringTowerEvent});
    game.clearOnServer({3001});
    // Five sorties on the first floor are sent straight to the server, which uses up its attempts
    // without fighting them on the screen.
    for (int sortie = 0; sortie < 5; ++sortie)
        game.server().ask(game.uid(), "reqcode@616&teamNo@1&stageNo@1");
    game.openPage("eventStage");
    game.pressName("floorUp");
    // The second floor is open because the first is won, and it still offers its first-time
    // reward.
    EXPECT_TRUE(game.shows("第2層") && game.shows("初回"));
    game.pressImage("image/ui/Arena_change.png");
    // The third floor lies behind one that is not yet won. Pressing it must leave the list
    // standing, since the next press needs the first floor still on show.
    game.press("第3層");
    game.press("第1層");
    EXPECT_FALSE(game.shows("第2層") || game.findText("初回").alive());
    game.press("出撃準備");
    game.press("はい");
    EXPECT_TRUE(game.shows("残り5回"));
}

TEST(QuestPages, TheRaidEventShowsOneBossAtATime) {
    QuestGame game({.account = Account::Veteran, .time = duringRaidEvent});
    game.openPage("eventStage");
    game.press("出撃準備");
    game.fight();
    // The boss just fought stays selected after the battle. Choosing the other must replace its
    // image, not add to it.
    EXPECT_TRUE(game.showsImage("mns_22_"));
    game.press("ステージ変更");
    game.press("強襲 テンペスト");
    EXPECT_TRUE(game.showsImage("mns_24_") && !game.showsImage("mns_22_"));
    game.press("報酬");
    // One sortie so far, so exactly one of the rewards carries the stamp.
    EXPECT_EQ(std::ranges::count(game.images(), "image/ui/Dispatch_stamp1.png"), 1);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(QuestPages, TheWorldRaidRanksASortie) {
    QuestGame game;
    game.openPage("worldRaid");
    game.pressName("sortie");
    game.fight();
    EXPECT_TRUE(game.shows("3/4") && game.shows("プレイヤー"));
    // The refused press leaves the present ranking with its 240000 on show. The second press gets
    // through and shows the last one, in which the player has no place.
    game.refuse(404, "集計中です");
    game.press("前回");
    EXPECT_TRUE(game.shows("240000"));
    game.press("前回");
    EXPECT_TRUE(game.shows("310000") && !game.shows("プレイヤー"));
}

TEST(EventEntrance, LeadsToTheStagesAndBackAndLeavesWhenThereIsNoEvent) {
    QuestGame game;
    game.open("mode_event");
    EXPECT_TRUE(game.findText("200").alive());
    game.pressImage("image/document/event/coast_stage.png");
    game.pressName("back");
    // Going back from the stages must lead to the entrance they were opened from and not to the
    // hub.
    EXPECT_EQ(game.scene(), "mode_event");
    game.pressName("back");
    EXPECT_TRUE(game.scene() == "mode_home" && game.shows("6/30まで"));
    EXPECT_THAT(game.missing(), IsEmpty());

    // With the event refused there is no entrance to show, and the player ends up on the hub.
    game.refuse(1600, "開催されていません");
    game.open("mode_event", Record::map({{"back_scene", ""}}));
    EXPECT_TRUE(game.onHub());
}

} // namespace
} // namespace torva::quest
