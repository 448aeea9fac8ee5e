/*
 * Plays the guide overlays, the tutorial steps, the wrapping gauge and the story player inside a
 * simulated Game, then compares the screen, the requests sent and the callbacks run. Touches and
 * elapsed time are fed through the Game, which is built before gm() or USER_DATA() is used.
 * Callbacks write to local counters or strings, so both their number and their order can be
 * checked. Reading game.requests() also empties it, so a test clears it before the part that it
 * measures.
 */
#include "core/first_visit.hpp"
#include "core/saved_files.hpp"
#include "platform/files.hpp"
#include "scenes/common/guide/gauge_update.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/support/game.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

using namespace testing;

TEST(Navigator, EveryLineHasItsArtAndFitsItsBoxInBothLanguages) {
    for (const char* language : {"jp", "tw"}) {
        Game game{{.language = language}};
        for (const std::string& file : files::list("guide", Folder::Resources)) {
            const Record lines = Record::parse(*files::read("guide/" + file, Folder::Resources));
            ASSERT_FALSE(lines.empty()) << file;
            for (const auto& [key, line] : lines.entries()) {
                makeLocalNavi(key);
                // A banner line has no text to look up. It is still made first, so that art it
                // lacks reaches the missing() check below.
                if (line["banner"].present()) continue;
                const Node text = game.findText(line[language].text());
                EXPECT_TRUE(text.alive()) << key;
                // A line too long for its box would be squeezed, which shows as a scale other than
                // 1.
                EXPECT_EQ(text.yScale(), 1) << key;
            }
        }
        makeLocalNavi("no such key");
        // An unknown key is shown as its own text. Exactly two texts may be up, so the lines made
        // in the loop must have replaced one another instead of piling up.
        EXPECT_THAT(game.texts(), ElementsAre(_, "no such key"));
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(Pointer, LetsOnlyTheHoleThroughAndReplacesTheOneBefore) {
    Game game;
    int taps = 0;
    onTapped(newRect(game.root(), 600, 400).at(screen::center), [&] { ++taps; });
    makeTutoPointCiecle({.hole = {100, 100}});
    makeTutoPointCiecle({.hole = {400, 200}, .xScale = 2.5, .yScale = 0.75, .mask = "mask_r"});
    // This was the hole of the first pointer. It must be blocked now, or the second pointer was
    // laid over the first without taking its place.
    game.press(Point{100, 100});
    // The hole is squeezed to 0.75 down and stretched to 2.5 across, so a point 40 below its
    // centre is blocked while one 60 to its side gets through. Swapped scales would show here.
    game.press(Point{400, 240});
    EXPECT_EQ(taps, 0);
    game.press(Point{460, 200});
    EXPECT_EQ(taps, 1);
}

/// A pointer that comes while a press is under way, released with its action still to run, lets a press on a control
/// that it covers have its way first: out of sight, it waits while the window that the press opened stands and comes
/// once that has closed, or comes in a moment where the press opened none. A press through its hole keeps it in sight.
TEST(Pointer, ComingOverAPressUnderWayLetsTheWindowThatThePressOpensClose) {
    const struct {
        const char* name;
        Point pressed;
        bool opensWindow;
        bool waits;
    } cases[] = {{"a covered control that opens a window", {100, 100}, true, true},
                 {"a covered control that opens none", {100, 100}, false, true},
                 {"the control in the hole", {400, 200}, true, false}};
    for (const auto& [name, pressed, opensWindow, waits] : cases) {
        SCOPED_TRACE(name);
        Game game;
        Group window;
        for (const Point at : {Point{100, 100}, Point{400, 200}}) {
            Push(newRect(game.root(), 40, 40).at(at), [&game, &window, opensWindow] {
                if (!opensWindow) return;
                window = newGroup(game.root()).named("window");
                const Shape backdrop = newRect(window, 2 * screen::width, 2 * screen::height).at(screen::center);
                onBackdropTappedOrBack(backdrop, [&window] { window.remove(); });
            });
        }
        game.touch(TouchPhase::Began, pressed);
        game.step(2);
        game.touch(TouchPhase::Ended, pressed);
        // No step or wait may come between the release and this call: the press has to be still
        // under way when the pointer arrives.
        const Group pointer = makeTutoPointCiecle({.hole = {400, 200}});
        EXPECT_EQ(pointer.visible(), !waits) << "as it comes";
        game.wait(150);
        EXPECT_EQ(window.alive(), opensWindow) << "the press has had its way";
        EXPECT_EQ(pointer.visible(), !waits) << "while the window comes in";
        game.wait(1000);
        // Only the first case is out of sight here. In the second no window came, so the pointer
        // has appeared by now, and in the third it never left.
        EXPECT_EQ(pointer.visible(), !(waits && opensWindow)) << "while the window stands";
        if (opensWindow && waits) {
            // This point lies clear of both small controls, so the tap can only mean the backdrop.
            game.tap(Point{550, 300});
            game.wait(100);
            EXPECT_FALSE(window.alive()) << "the window closes by its backdrop";
            EXPECT_TRUE(pointer.visible()) << "and the pointer comes";
        }
    }
}

TEST(GuideChain, FirstVisitHelpIsRememberedOnlyOnceItWasTappedThrough) {
    Game game{{.firstVisits = true}};
    const auto play = [] {
        return playFirstVisitGuide(gm().visit(), "arena", {{.key = "arena-1-1"}, guideBanner("arena-1-4")});
    };
    ASSERT_TRUE(play());
    // The guide has two parts, a line and a banner. The first press only leads to the banner, and
    // help left at that point must still count as due.
    game.press(screen::center);
    EXPECT_TRUE(game.showsImage("tutorial_banner8"));
    EXPECT_TRUE(firstVisitHelpDue("arena"));
    game.press(screen::center);
    EXPECT_FALSE(game.findName("guide").alive());
    EXPECT_TRUE(loadSavedRecord("pageTutorialFlag_1")["arena"].isSet());
    EXPECT_FALSE(play());
}

TEST(Tutorial, MovesForwardOnlyFromTheStepThatThePlayerIsAt) {
    Game game{{.tutorialState = 70}};
    // Drops the requests from starting up, so that the list at the end holds just what the two
    // steps sent.
    std::ignore = game.requests();
    EXPECT_FALSE(completeTutorialStep(TutorialStep::VisitTown));
    game.refuse(305, "だめ");
    bool wentOn = false;
    EXPECT_TRUE(completeTutorialStep(TutorialStep::FirstBattle, gm().visit(), [&] { wentOn = true; }));
    // Read before settle(): the state moves to 90 at once, and neither it nor the callback is held
    // back by the refusal of request 305. The step turned down above sent nothing, hence the
    // single request.
    EXPECT_EQ(tutorialState(), 90);
    game.settle();
    EXPECT_TRUE(wentOn);
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@305&tutorialState@90"));
}

TEST(GaugeUpdate, WrapsAndThenRestsAtItsShare) {
    Game game;
    const WipeGauge bar = makeWipeGauge(newRect(game.root(), 100, 10), 0.5);
    std::string events;
    gaugeUpdate(bar, {.time = 100,
                      .wraps = 2,
                      .progress = 0.25,
                      .onEnd = [&] { events += "end"; },
                      .onWrap = [&] { events += "w"; }});
    game.wait(500);
    // The gauge passes its end twice before it rests, so onWrap runs two times and onEnd once,
    // after both.
    EXPECT_EQ(events, "wwend");
    EXPECT_DOUBLE_EQ(bar.progress(), 0.25);
}

TEST(Story, TypesItsLinesAndEndsOnceWhetherReadOrSkipped) {
    Game game;
    int ends = 0;
    // None of these scripts has anything to play. makeScenario answers false and leaves the
    // callback alone, or the count of 0 further down would fail.
    for (const char* silent : {"null", "[]", "7", R"([{"bg": ""}])"})
        EXPECT_FALSE(makeScenario(gm().visit(), Record::parse(silent), [&] { ++ends; }));

    const Record script = Record::parse(R"([{"left": 101}, {"speaker": 101, "text": "やあ、{name}"}, {"text": "終"}])");
    ASSERT_TRUE(makeScenario(gm().visit(), script, [&] { ++ends; }));
    // Each line takes two touches: one brings out the whole text, the next moves on. With two
    // lines the callback comes at the fourth touch, and the entry that only places a figure takes
    // none.
    game.tap(screen::center);
    EXPECT_TRUE(game.shows("やあ、" + USER_DATA()["name"].text()));
    game.press(screen::center);
    EXPECT_EQ(ends, 0);
    game.tap(screen::center);
    game.press(screen::center);
    EXPECT_EQ(ends, 1);

    // The same script, left by the skip button this time, adds one more call and no second one for
    // the lines passed over.
    makeScenario(gm().visit(), script, [&] { ++ends; });
    game.settle();
    game.press("スキップ");
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(game.findName("story").alive());
}

/// The skip button is the game's own, so its word is the player's language's.
TEST(Story, ItsSkipButtonSpeaksThePlayersLanguage) {
    Game game{{.language = "tw"}};
    int ends = 0;
    makeScenario(gm().visit(), Record::parse(R"([{"text": "終"}])"), [&] { ++ends; });
    game.settle();
    EXPECT_FALSE(game.shows("スキップ"));
    game.press("跳過");
    EXPECT_EQ(ends, 1);
}

TEST(Story, ADialogueIsFetchedAndEndsWithItsScene) {
    Game game;
    std::string events;
    // The order is start, end, none. Task 999 has no dialogue and runs the last one, while task 1
    // runs the first.
    const AdvCallbacks callbacks{[&] { events += "start "; }, [&] { events += "end "; }, [&] { events += "none "; }};
    makeADV(gm().visit(), 999, callbacks);
    game.settle();
    makeADV(gm().visit(), 1, callbacks);
    game.wait(1000);
    EXPECT_THAT(game.requests(), Contains("reqcode@1200&task_id@1"));
    // The scene takes the story with it, and the end callback stays silent because the dialogue
    // was not played out.
    game.open(Game::blankScene);
    EXPECT_FALSE(game.findName("story").alive());
    EXPECT_EQ(events, "none start ");
}

} // namespace
} // namespace torva
