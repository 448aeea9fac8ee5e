#include "localserver/local_server.hpp"
#include "localserver/player/player.hpp"
#include "old/common/frame/navigator.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace torva::old::growth {
namespace {

/// Taps where the lesson's finger points, as a player who follows it does, until `done`; a line without a finger is
/// tapped on at the screen's middle. Gives whether it came to be done.
bool followTheFinger(Game& game, const std::function<bool()>& done, int taps = 12) {
    for (int tap = 0; tap < taps && !done(); ++tap) {
        const Node finger = game.findImage("image/ui/Search_tap_finger.png");
        game.tap(finger.alive() ? finger.localToContent({24, -28}) : screen::middle());
        game.settle();
        game.wait(600);
    }
    return done();
}

Point centreOf(Node node) {
    const Bounds bounds = node.contentBounds();
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

/// The point of the named control nearest to `toward`, a little inside it: where a tap at the edge of the lesson's
/// hole reaches a neighbour of the control the finger marks.
Point edgeOf(Game& game, std::string_view name, Point toward) {
    const Bounds bounds = game.findName(name).contentBounds();
    return {std::clamp(toward.x, bounds.left + 3, bounds.right - 3),
            std::clamp(toward.y, bounds.top + 3, bounds.bottom - 3)};
}

/// A new earlier account at the squads' lesson (state 8), with the squad as the player left it on the squad screen
/// before the lesson; `drawn`: holding the unit of the tutorial's draw, drawn on the server at state 5 as the gacha's
/// lesson draws it.
std::unique_ptr<Game> atTheSquadsLesson(bool drawn, std::string_view squad) {
    auto game = std::make_unique<Game>(GameOptions{.account = Account::New, .tutorialState = 5, .earlier = true});
    const auto saveSquad = [&](std::string_view slots) {
        const Record saved =
            game->server().ask(game->uid(), fmt::format("reqcode@4450&tid@1&team_pid@{}&team_leader_pos@1", slots));
        EXPECT_EQ(saved["code"].integer(-1), 0);
    };
    // The squad as the battles before the draw left it, with the first unit alone.
    saveSquad("1,-1,-1,-1,-1,-1");
    if (drawn) {
        EXPECT_EQ(game->server().ask(game->uid(), "reqcode@4402&flag@1&count@1")["code"].integer(-1), 0);
    }
    (void)game->server().ask(game->uid(), "reqcode@4005&tutorialState@8");
    if (!squad.empty()) saveSquad(squad);
    game->reload();
    // The way in of the lesson: the unit list, which takes the units held afresh, and its squad button.
    game->open("old.mode_card");
    game->wait(1000);
    game->open("old.mode_team");
    game->wait(1500);
    return game;
}

/// A new earlier account at a tutorial state, on one of its scenes once its guide speaks; at the squads' lesson it
/// holds the unit of the tutorial's draw, which the lesson places.
std::unique_ptr<Game> openLesson(int state, std::string_view scene) {
    return state == 8 && scene == "old.mode_team" ? atTheSquadsLesson(true, "") : openInTutorial(state, scene);
}

TEST(GrowthGuide, ALinesTapCatcherGoesWithItsScene) {
    // A line of the guide waits for a tap over the whole screen; another scene may open before that tap comes. The
    // catcher goes with its scene: the first tap on the next one reaches the button under it, and neither speaks the
    // line that waited, nor points, nor moves the tutorial on.
    const struct {
        int state;
        const char* scene;
        int tapsBefore;
        const char* waiting; ///< The line that the tap would have brought, if any.
    } cases[] = {{8, "old.mode_team", 0, "team1-1_2"},
                 {8, "old.mode_team", 1, ""},
                 {10, "old.mode_team", 1, ""},
                 {17, "old.mode_equip", 1, ""}};
    for (const auto& [state, scene, tapsBefore, waiting] : cases) {
        const std::unique_ptr<Game> run = openLesson(state, scene);
        Game& game = *run;
        for (int tap = 0; tap < tapsBefore; ++tap) {
            game.tap(screen::middle());
            game.wait(500);
        }
        ASSERT_TRUE(game.findName("navi").alive()) << scene << " at " << state << " speaks a line first";
        game.open("old.mode_stage");
        game.wait(500);
        const Node mainStages = game.findName("stage_name_main");
        ASSERT_TRUE(mainStages.alive()) << scene << " at " << state;
        game.tap(mainStages.contentBounds().center());
        game.settle();
        EXPECT_TRUE(game.findName("chapterStrip").alive()) << scene << " at " << state << ": the first tap is lost";
        EXPECT_EQ(tutorialState(), state) << scene << " at " << state;
        EXPECT_FALSE(game.findName("tutoPointer").alive()) << scene << " at " << state << " points";
        if (*waiting) {
            EXPECT_FALSE(game.shows(naviText(waiting))) << scene << " at " << state << " speaks on";
        }
    }
}

/// A new player who holds nothing that the unit could wear (the box's piece spent or never taken) is not kept at the
/// equipment's lesson: its line says the way to the next battle, and a tap saves 17 and points at 出撃.
TEST(GrowthGuide, TheEquipmentsLessonPassesOnWhenNothingCanBeWorn) {
    Game game{{.account = Account::New, .tutorialState = 15, .earlier = true}};
    game.open("old.mode_equip");
    game.wait(500);
    EXPECT_FALSE(game.shows("光っている枠を押して\n付ける装備を選びましょう。"));
    EXPECT_TRUE(game.shows("では下の「出撃」を押して\n次の作戦へ向かいましょう！"));
    game.tap(screen::middle());
    game.settle();
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 17);
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 17);
    EXPECT_TRUE(game.findName("tutoPointer").alive());
}

TEST(GrowthGuide, TheBackKeyLeadsEachLineOnAsATapDoes) {
    // The guides of the warehouse, the squads, the equipment and the enhancement speak line by line, each line waiting
    // for a tap anywhere: the key leads on alike, where it asked to quit over the line.
    const struct {
        int state;
        const char* scene;
        int steps;
    } cases[] = {{15, "old.mode_bag", 1},   {8, "old.mode_team", 2},     {10, "old.mode_team", 2},
                 {17, "old.mode_equip", 3}, {17, "old.mode_enhance", 2}, {19, "old.mode_enhance", 4}};
    for (const auto& [state, scene, steps] : cases) {
        const auto start = [state, scene] { return openLesson(state, scene); };
        EXPECT_TRUE(backKeyLeadsAsATapDoes(start, steps)) << scene << " at " << state;
    }
}

/// A pointer that its lesson gives alone stands with no line beside it.
testing::AssertionResult pointsWithoutWords(Game& game) {
    if (!game.findName("tutoPointer").alive()) return testing::AssertionFailure() << "no pointer";
    if (game.findName("navi").alive()) return testing::AssertionFailure() << "a line beside the pointer";
    return testing::AssertionSuccess();
}

/// The unit list's pointers at 8 and 17 and the remodel's way home at 19 come alone, and what they mark leads on.
TEST(GrowthGuide, APointerThatTheLessonGivesAloneComesWithoutWords) {
    const struct {
        int state;
        const char* scene;
        int lines; ///< The guide's lines before the pointer, each led on by a tap.
        const char* next;
        const char* nextScene;
    } cases[] = {{8, "old.mode_card", 0, "", ""},
                 {17, "old.mode_card", 0, "", ""},
                 {19, "old.mode_enhance", 4, "ホーム", "old.mode_home"}};
    for (const auto& [state, scene, lines, next, nextScene] : cases) {
        const std::unique_ptr<Game> run = openInTutorial(state, scene);
        Game& game = *run;
        for (int line = 0; line < lines; ++line) {
            game.tap(screen::middle());
            game.settle();
        }
        EXPECT_TRUE(pointsWithoutWords(game)) << scene << " at " << state;
        if (*next == '\0') continue;
        game.press(std::string_view(next));
        EXPECT_EQ(game.scene(), nextScene) << scene << " at " << state;
    }
}

/// The box's popup and its reveal in the warehouse's lesson: the finger stands with its tip on "開封", then on the
/// reveal's "確認", where a player taps, as it bobs, and the taps there lead on. It pointed 7 units above the first
/// button, and stood below the screen at the second.
TEST(GrowthGuide, TheBoxLessonsFingerTipStandsOnItsOpenAndConfirmButtons) {
    const std::unique_ptr<Game> run = openInTutorial(13, "old.mode_bag");
    Game& game = *run;
    game.press(Point{40, 160});
    game.wait(500);
    for (const char* name : {"openOne", "revealConfirm"}) {
        ASSERT_TRUE(game.until([&] { return game.findName(name).alive(); }, 10'000)) << name;
        const Bounds button = game.findName(name).contentBounds();
        Point tip;
        for (int frame = 0; frame < 60; frame += 10) {
            tip = game.findImage("image/ui/Search_tap_finger.png").localToContent({24, -28});
            EXPECT_TRUE(button.contains(tip)) << name << ": the tip at " << tip.x << "," << tip.y
                                              << ", the button from " << button.top << " to " << button.bottom;
            game.step(10);
        }
        game.tap(tip);
        game.settle();
    }
    EXPECT_EQ(tutorialState(), 15) << "the reveal's confirm led on";
}

/// At 15 the warehouse's pointer on the bottom menu's units button has a hole that reaches over the edges of 出撃 and
/// 基地 beside it, which stay under the veil: a tap there led to the stage hub or the base.
TEST(GrowthGuide, TheHoleOverTheUnitsButtonLeavesItsNeighboursUnderTheVeil) {
    const std::unique_ptr<Game> run = openInTutorial(15, "old.mode_bag");
    Game& game = *run;
    game.tap(screen::middle());
    game.settle();
    ASSERT_TRUE(game.findName("tutoPointer").alive());
    const Bounds hole = Bounds::around({screen::middle().x + 63, screen::size().height - 40}, {64 * 1.2, 64 * 1.3});
    for (const double x : {hole.left + 2, hole.right - 2}) {
        game.tap(Point{x, hole.center().y});
        game.settle();
        EXPECT_EQ(game.scene(), "old.mode_bag") << "a tap at " << x;
    }
    EXPECT_TRUE(followTheFinger(game, [&] { return game.scene() == "old.mode_card"; }));
}

/// From the warehouse's box to the equipment's list the pointers come alone; the warehouse's one line at 15, which
/// comes before its pointer, is the only one spoken.
TEST(GrowthGuide, TheLessonFromTheBoxToTheEquipmentPointsWithoutWords) {
    const std::unique_ptr<Game> run = openInTutorial(13, "old.mode_bag");
    Game& game = *run;
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the box";
    game.press(Point{40, 160});
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the box's popup";
    game.pressName("openOne");
    game.wait(3000);
    game.press("確認");
    ASSERT_EQ(tutorialState(), 15);
    EXPECT_TRUE(game.shows(naviText("equip1-1_1")));
    game.tap(screen::middle());
    game.settle();
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the way to the units";
    game.press("ユニット");
    ASSERT_EQ(game.scene(), "old.mode_card");
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the unit list's equipment button";
    game.press(Point{290, 150});
    ASSERT_EQ(game.scene(), "old.mode_equip");
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the first slot";
    game.press(Point{172, 100});
    EXPECT_TRUE(pointsWithoutWords(game)) << "at the selection's first cell";
}

/// The remodel guide's picture at its fourth line stands above the speaker's name plate, which it covered.
TEST(GrowthGuide, TheRemodelPictureLeavesTheSpeakersNameClear) {
    Game game{{.account = Account::New, .tutorialState = 19, .earlier = true}};
    game.open("old.mode_enhance");
    game.wait(1500);
    for (int tap = 0; tap < 3; ++tap) {
        game.tap(screen::middle());
        game.settle();
    }
    const Node picture = game.findImage("image/ui/tutorial/tutorialImage2.png");
    ASSERT_TRUE(picture.alive());
    const Node name = game.findText("ヒナタ");
    ASSERT_TRUE(name.alive());
    EXPECT_LE(picture.contentBounds().bottom, name.contentBounds().top)
        << "the picture reaches " << picture.contentBounds().bottom << ", the name starts at "
        << name.contentBounds().top;
}

/// The squads' lesson leads on from the squad as the player left it: with the drawn unit waiting it is placed as the
/// finger shows, and with every unit held already in the squad (the drawn one placed in another slot, or none drawn)
/// the lesson's goal is met and it passes on, where the finger pointed at an empty cell of the picker for good.
TEST(GrowthGuide, TheSquadsLessonLeadsOnFromWhereTheUnitsStand) {
    const struct {
        const char* what;
        bool drawn;
        const char* squad;
        bool cornerTapped;
    } cases[] = {{"the drawn unit waiting", true, "", false},
                 {"the second slot chosen through the hole's corner", true, "-1,1,-1,-1,-1,-1", true},
                 {"the drawn unit already in the fifth slot", true, "1,-1,-1,-1,2,-1", false},
                 {"nothing drawn, the one unit in the squad", false, "", false}};
    for (const auto& [what, drawn, squad, cornerTapped] : cases) {
        const std::unique_ptr<Game> run = atTheSquadsLesson(drawn, squad);
        Game& game = *run;
        if (cornerTapped) {
            // Past the two lines the hole over the fourth slot shows a corner of the second, where the first unit
            // stands and no other unit of its row waits: taps at that corner, as close to the hole as the slot
            // reaches, until one chooses it.
            for (int tap = 0; tap < 2; ++tap) {
                game.tap(screen::middle());
                game.wait(600);
            }
            const Bounds second = game.findName("slot2").contentBounds();
            const Point slot2 = centreOf(game.findName("slot2"));
            const auto cursorOnSecond = [&] {
                return distance(centreOf(game.findImage("image/ui/button/generic_choice1.png")), slot2) < 5;
            };
            for (int step = 0; step < 16 && !cursorOnSecond(); ++step) {
                game.tap(Point{second.left + 1 + 3.0 * (step % 4), second.top + 1 + 3.0 * (step / 4)});
                game.settle();
            }
            ASSERT_TRUE(cursorOnSecond()) << what << ": a tap at the corner chose the second slot";
        }
        EXPECT_TRUE(followTheFinger(game, [] { return tutorialState() == 11; })) << what;
        EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 11) << what;
        const std::vector<Record> slots = USER_DATA()["team"][1]["team_pid"].values();
        EXPECT_EQ(std::ranges::any_of(slots, [](const Record& pid) { return pid.is(2); }), drawn)
            << what << ": the drawn unit stands in the squad";
    }
}

/// A player who remodelled the first cell before the remodel's lesson is pointed at the next cell still open, whose
/// confirmation moves the lesson on, rather than at the finished cell, whose press does nothing.
TEST(GrowthGuide, TheRemodelsLessonPointsAtTheFirstCellStillOpen) {
    Game game{{.account = Account::New, .tutorialState = 17, .earlier = true}};
    game.server().withPlayer(game.uid(), [](server::Player& player) {
        for (const int material : {40002, 40004})
            (void)player.grant(material, 10);
    });
    ASSERT_EQ(game.server().ask(game.uid(), "reqcode@4009&pid@1&boardNo@1&cellNo@1")["code"].integer(-1), 0);
    game.reload();
    game.open("old.mode_enhance", Record::map({{"charaData", USER_DATA()["partners"][1]}}));
    game.wait(1500);
    EXPECT_TRUE(followTheFinger(game, [] { return tutorialState() == 19; }));
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 19);
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@4014&pid@1")["remodelingMaster"]["1"]["2"]["set"].integer(), 1)
        << "the second cell is the one remodelled";
}

/// The unit's profile, opened by a tap at the edge of the lit 強化 button's hole, stands over the lesson's veil with
/// its own back button; once it is closed the finger leads on to the remodel.
TEST(GrowthGuide, TheProfileOpenedOverTheLitButtonLeavesItsWayBack) {
    Game game{{.account = Account::New, .tutorialState = 17, .earlier = true}};
    game.open("old.mode_card");
    game.wait(1500);
    game.tap(edgeOf(game, "profile", centreOf(game.findName("powerUp"))));
    game.settle();
    ASSERT_TRUE(game.findName("profileBack").alive()) << "the tap opened the profile";
    game.tapName("profileBack");
    game.settle();
    EXPECT_FALSE(game.findName("profileBack").alive()) << "the profile's own back button closes it";
    EXPECT_TRUE(followTheFinger(
        game, [&] { return game.scene() == "old.mode_enhance"; }, 3));
}

/// A new earlier account at a guided fight's state that holds a second unit, drawn as the gacha's lesson draws it, and
/// a squad 1 as the player left it.
std::unique_ptr<Game> withTwoUnits(int state, std::string_view squad) {
    auto game = std::make_unique<Game>(GameOptions{.account = Account::New, .tutorialState = 5, .earlier = true});
    EXPECT_EQ(game->server().ask(game->uid(), "reqcode@4402&flag@1&count@1")["code"].integer(-1), 0);
    (void)game->server().ask(game->uid(), fmt::format("reqcode@4005&tutorialState@{}", state));
    const Record saved =
        game->server().ask(game->uid(), fmt::format("reqcode@4450&tid@1&team_pid@{}&team_leader_pos@1", squad));
    EXPECT_EQ(saved["code"].integer(-1), 0);
    game->reload();
    game->open("old.mode_card");
    game->wait(1000);
    return game;
}

bool holdsBothUnits() {
    const std::vector<Record> slots = USER_DATA()["team"][1]["team_pid"].values();
    return std::ranges::count_if(slots, [](const Record& pid) { return pid.integer() > 0; }) == 2;
}

/// A guided fight fought short of a unit is lost, and lost again: while squad 1 has room the fight's finger leads to
/// the squad, the squad's to the empty slot and the unit that fits it, and once it is full back to the fight, whose
/// finger then marks the boss. The tutorial's own fights veil the rest, the main rounds below the last guide's level do
/// not.
TEST(GrowthGuide, AGuidedFightWithRoomInTheSquadLeadsThereFirst) {
    const struct {
        const char* what;
        int state;
        const char* squad;
        bool leads;
        const char* backTo; ///< The scene that the squad's 出撃 opens.
    } cases[] = {
        {"the guided boss's fight, the second unit taken out", 12, "1,-1,-1,-1,-1,-1", true, "old.mode_battle"},
        {"a main round below level 10, the second unit taken out", 100, "1,-1,-1,-1,-1,-1", true, "old.mode_stage"},
        {"the guided boss's fight with both units in", 12, "1,-1,-1,-1,2,-1", false, ""},
    };
    for (const auto& [what, state, squad, leads, backTo] : cases) {
        const std::unique_ptr<Game> run = withTwoUnits(state, squad);
        Game& game = *run;
        game.open("old.mode_battle");
        // The guided fight's lines come first.
        const auto pointing = [&] { return game.findImage("image/ui/Search_tap_finger.png").alive(); };
        for (int tap = 0; tap < 8 && !pointing(); ++tap) {
            game.wait(1500);
            if (!pointing()) game.tap(screen::middle());
        }
        game.wait(600);
        EXPECT_EQ(game.shows(naviText("battle1-7_1")), leads) << what;
        if (!leads) {
            EXPECT_TRUE(followTheFinger(
                game, [&] { return game.shows("ボス戦を開始しますか"); }, 2))
                << what;
            continue;
        }
        ASSERT_TRUE(followTheFinger(
            game, [&] { return game.scene() == "old.mode_team"; }, 2))
            << what;
        game.wait(1000);
        EXPECT_TRUE(game.shows(naviText("team1-3_1"))) << what;
        EXPECT_TRUE(followTheFinger(game, holdsBothUnits, 4)) << what;
        game.wait(1000);
        EXPECT_TRUE(game.shows(naviText("team1-3_2"))) << what;
        EXPECT_TRUE(followTheFinger(
            game, [&] { return game.scene() == backTo; }, 2))
            << what;
        EXPECT_TRUE(holdsBothUnits()) << what;
        const Record server = game.server().ask(game.uid(), "reqcode@103");
        EXPECT_EQ(server["tutorialState"].integer(), state) << what;
    }
}

/// Below the last guide's level the squads lead back to the fights with a finger alone: the slots, the picker and the
/// back button stay the player's, and the lead stays with them, its line giving way to the squad once read.
TEST(GrowthGuide, BelowTheLastGuidesLevelTheSquadsStayOpenUnderTheirLead) {
    const std::unique_ptr<Game> run = withTwoUnits(100, "1,-1,-1,-1,2,-1");
    Game& game = *run;
    game.open("old.mode_team");
    game.wait(1000);
    EXPECT_FALSE(game.findName("tutoPointer").alive()) << "no veil";
    EXPECT_TRUE(game.findName("squadLead").alive());
    EXPECT_TRUE(game.shows(naviText("team1-3_2")));
    game.pressName("slot5");
    game.pressName("remove");
    game.wait(1000);
    EXPECT_FALSE(holdsBothUnits()) << "the unit taken out";
    EXPECT_TRUE(game.shows(naviText("team1-3_1"))) << "the room is news";
    EXPECT_TRUE(game.findName("squadLead").alive()) << "the finger, now at the slot with room";
    game.pressName("slot1");
    EXPECT_FALSE(game.shows(naviText("team1-3_1"))) << "a line read gives way to the squad";
    game.pressName("back");
    EXPECT_EQ(game.scene(), "old.mode_card");
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 100);
}

} // namespace
} // namespace torva::old::growth
