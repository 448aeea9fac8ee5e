/*
 * Tries the toolkit's widgets one by one, from buttons, lists and popups to text entry,
 * countdowns, layout files and frame animations. The Widgets fixture gives each test its own Game
 * and a counter that callbacks raise, so a test can tell how often a callback ran. Tests that loop
 * over cases reset the counter, compare it with its value before the input, or check the running
 * total. Opening the blank scene serves as the scene switch that clears away what a case has left
 * standing.
 */
#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "core/table_filter.hpp"
#include "platform/device.hpp"
#include "platform/tree/texture.hpp"
#include "platform/tween.hpp"
#include "tests/support/game.hpp"
#include "toolkit/announcement.hpp"
#include "toolkit/button.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_details.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/loading_view.hpp"
#include "toolkit/message.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/text_entry.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

using namespace testing;

class Widgets : public Test {
protected:
    // The callback captures the fixture and every such button raises the same counter, so a test
    // with several of them sees only their total.
    Button counted(Group parent, Point position = screen::center) {
        return makeRectButton(parent, "押す").at(position).onPress([this] { ++calls; });
    }

    Game game;
    int calls = 0;
};

TEST_F(Widgets, OnePressRunsAtATime) {
    const Button button = counted(game.root());
    // A tap does not wait for its press to finish, so the next press lands while the first still
    // runs and must be swallowed.
    game.tap(button);
    game.press(button);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, APressSurvivesASmallSlipAndNotALargerOne) {
    const Button button =
        makeRectButton(game.root(), "押す", {.width = 200, .height = 60}).at(screen::center).onPress([this] {
            ++calls;
        });
    // All four slips end inside the 200 by 60 button, so it is the distance that decides and not
    // leaving the button. The limit lies between 19 and 21 across, and between 17.5 and 18.5 down.
    const std::pair<Point, bool> slips[] = {{{19, 0}, true}, {{21, 0}, false}, {{0, 17.5}, true}, {{0, 18.5}, false}};
    for (const auto& [slip, fires] : slips) {
        const int before = calls;
        game.touch(TouchPhase::Began, screen::center);
        game.step(2);
        game.touch(TouchPhase::Moved, screen::center + slip);
        game.touch(TouchPhase::Ended, screen::center + slip);
        game.wait(300);
        EXPECT_EQ(calls - before, fires ? 1 : 0) << slip.x << ',' << slip.y;
    }
    // Both the presses that fired and those that were dropped must give the button its full size
    // back.
    EXPECT_EQ(button.xScale(), 1);
}

TEST_F(Widgets, AnInterruptedPressLeavesOtherButtonsAlive) {
    const std::function<void(Node)> interruptions[] = {[](Node pressed) { pressed.remove(); },
                                                       [](Node pressed) { tween::cancel(pressed); },
                                                       [](Node) { tween::cancelAll(); }};
    const Button other = counted(game.root());
    for (const auto& interrupt : interruptions) {
        // Its callback is empty, so the total of 3 comes from the other button alone, once after
        // each interruption.
        const Button pressed = makeRectButton(game.root(), "").at(50, 50).onPress([] {});
        game.tap(pressed);
        // The flag must be up here, or the interruption would not fall in the middle of a press
        // and the case would prove nothing.
        ASSERT_TRUE(tapPushFlag());
        interrupt(pressed);
        game.wait(500);
        game.press(other);
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(Widgets, ADragScrollsAListWithoutPressingItsRows) {
    const Group host = newGroup(game.root());
    const Group rows = newGroup(host);
    for (int row = 0; row < 30; ++row)
        counted(rows, {200, 110.0 + 20 * row});
    const ScrollView view = sc::set({.group = rows, .maskGroup = host, .controlRect = {200, 100, 200, 150}});

    game.drag({200, 215}, {200, 115});
    game.wait(3000);
    EXPECT_GT(view.getYpos(), 80);
    game.press(Point{200, 90});
    // Covers two things at once: the drag did not press the row it began on, and a press above the
    // visible area does not reach a row scrolled up there.
    EXPECT_EQ(calls, 0) << "a row that has scrolled out of the area";
    // Puts the list back at its start, so that the next press at 135 meets a row at a known place:
    // the second row stands at 110 + 20 = 130.
    view.setYpos(0, 0);
    game.press(Point{200, 135});
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, APopupClosesAsItsModeSaysAndNotAtASceneSwitch) {
    const Point backdrop{10, 10};
    // The number is how many closings a press on the backdrop causes. Only the popup left to its
    // caller ignores it.
    const std::pair<CloseMode, int> modes[] = {
        {CloseMode::BottomButton, 1}, {CloseMode::CornerButton, 1}, {CloseMode::ByCaller, 0}};
    for (const auto& [mode, closes] : modes) {
        const Popup popup =
            makePopupWindow({.width = 300, .height = 160, .closeMode = mode, .onClose = [this] { ++calls; }});
        game.settle();
        game.press(backdrop);
        game.wait(300);
        EXPECT_EQ(calls, closes) << static_cast<int>(mode);
        EXPECT_EQ(popup.alive(), closes == 0) << static_cast<int>(mode);
        // Clears away the popup that is still open in the last case; the counter is reset
        // afterwards, so the switch itself is checked only at the end of the test.
        game.open("blank");
        calls = 0;
    }
    const Popup popup = makePopupWindow({.closeMode = CloseMode::CornerButton, .onClose = [this] { ++calls; }});
    game.settle();
    game.press(popup.closeBt());
    EXPECT_EQ(calls, 1);
    // This popup goes with its scene and not by a player's choice, so its callback must not run
    // and the counter stays at the 1 from the corner button.
    makePopupWindow({.onClose = [this] { ++calls; }});
    game.open("blank");
    EXPECT_EQ(calls, 1);
}

/// The back key closes the popup, but a question that stands over it answers first, and the popup stays.
TEST_F(Widgets, TheBackKeyAnswersTheQuestionOverAPopupBeforeClosingIt) {
    const Popup popup = makePopupWindow({.closeMode = CloseMode::CornerButton, .onClose = [this] { ++calls; }});
    std::vector<int> answers;
    showAlert(popup, "?", {"はい", "いいえ"}, [&](int selected) { answers.push_back(selected); });
    game.settle();
    game.key("back");
    game.settle();
    // Answers are numbered from 1, so the back key has chosen いいえ, the declining one.
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_TRUE(popup.alive());
    EXPECT_EQ(calls, 0);
    game.key("back");
    game.settle();
    EXPECT_FALSE(popup.alive());
    EXPECT_EQ(calls, 1);
}

/// A window over the screen takes the back key: it closes as its way back would, or stays where it offers none, and the
/// game never asks to quit over it.
TEST_F(Widgets, TheBackKeyBelongsToTheWindowInFront) {
    struct Case {
        const char* name;
        std::function<void(Owner, Action)> open;
        const char* shown;
        bool closes;
    };
    const Case cases[] = {
        {"the only answer",
         [](Owner owner, Action done) { showAlert(owner, "一つ", {"確認"}, [done](int) { done(); }); }, "一つ", true},
        {"no declining answer",
         [](Owner owner, Action done) {
             // 戻らない starts like 戻る but means the opposite, so it must not be taken for a way back;
             // with no declining answer the window holds.
             showAlert(owner, "二つ", {"進む", "戻らない"}, [done](int) { done(); });
         },
         "二つ", false},
        {"a way back in Chinese",
         [](Owner owner, Action done) {
             showAlert(owner, "三つ", {"重試", "返回"}, [done](int) { done(); });
         },
         "三つ", true},
        {"a notice once read", [](Owner owner, Action done) { showAlertNormal(owner, "お知らせ", "本文", done); },
         "本文", true},
        {"a cut-in once read", [](Owner owner, Action done) { showAlertSuper(owner, "開放", done); }, "開放", true},
        {"a check window", [](Owner, Action done) { makeGeneralCheckWindow({.endFunc = done}); }, "", true},
        {"a check window that holds",
         [](Owner, Action done) { makeGeneralCheckWindow({.bgCancel = true, .endFunc = done}); }, "", false},
    };
    for (const Case& window : cases) {
        game.open("blank");
        calls = 0;
        // Each window reports its closing through the same action, whatever callback its own kind
        // takes, which lets one check serve all cases.
        window.open(game.root(), [this] { ++calls; });
        game.settle();
        game.wait(1000);
        game.key("back");
        game.settle();
        EXPECT_EQ(calls, window.closes ? 1 : 0) << window.name;
        // Only a case that names a text has it looked up: the text must be gone exactly when the
        // window has closed.
        if (*window.shown) {
            EXPECT_EQ(game.shows(window.shown), !window.closes) << window.name;
        }
        EXPECT_FALSE(game.shows("アプリを終了しますか？")) << window.name;
    }
}

TEST_F(Widgets, ADialogGuardsTheSceneAndAnswersOnce) {
    const Button beneath = counted(game.root(), {30, 30});
    std::vector<int> answers;
    showAlert(game.root(), "?", {"はい", "いいえ"}, [&](int selected) { answers.push_back(selected); });
    game.settle();
    game.press(beneath);
    // The tap leaves the dialog still closing when はい is pressed, and that late second answer must
    // be dropped.
    game.tap("いいえ");
    game.press("はい");
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(answers, ElementsAre(2));
}

TEST_F(Widgets, ASecondDialogOrToastTakesThePlaceOfTheFirst) {
    // The first dialog would add 10 and the second adds 1, so a total of 1 proves that the second
    // answered once and the first not at all.
    showAlert(game.root(), "一つ目", {"OK"}, [this](int) { calls += 10; });
    showAlert(game.root(), "二つ目", {"OK"}, [this](int) { ++calls; });
    makeNotice("古い知らせ");
    makeNotice("新しい知らせ");
    game.step();
    EXPECT_FALSE(game.shows("一つ目"));
    EXPECT_FALSE(game.shows("古い知らせ"));
    EXPECT_TRUE(game.shows("新しい知らせ"));
    game.press("OK");
    game.settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, AMessageWithoutButtonsClosesAfterItsLastPage) {
    makeMessage(game.root(), {{.text = "一"}, {.text = "二"}}, {.onClose = [this] { ++calls; }});
    game.settle();
    game.press("一");
    EXPECT_EQ(calls, 0);
    game.press("二");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.shows("二"));
}

TEST_F(Widgets, OnlyWebAddressesLeaveTheGame) {
    for (const char* address : {"file:///etc/passwd", "--help", "https://torva.example/a;b"}) {
        openURL(address);
        game.settle();
        game.press("はい");
    }
    // Agreeing to the prompt is not enough for the first two, which never reach the device. The
    // web address arrives unchanged, with its semicolon.
    EXPECT_THAT(device::takeOpenedUrls(), ElementsAre("https://torva.example/a;b"));
}

TEST_F(Widgets, RefusedBoxContentsShowTheErrorAndNoList) {
    game.refuse(2101, "期間外です");
    showBoxContents(game.root(), 1);
    game.settle();
    EXPECT_THAT(game.texts(), ElementsAre("期間外です"));
}

TEST_F(Widgets, TheLoadingViewCallsBackOnceAndReleasesTheIndicator) {
    const LoadingView view = newLoadingView(game.root(), "", [this] { ++calls; });
    view.updateGauge(5, 5);
    // The gauge is already full, then overfilled, then closed by hand: three reasons to finish
    // that must still give one callback.
    view.updateGauge(6, 5);
    view.closeFunc();
    game.wait(3000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loading::running());

    newLoadingView(game.root(), "バトルセットアップ中");
    ASSERT_TRUE(loading::running());
    // This view is never filled, so it is the scene switch that has to release the indicator.
    game.open("blank");
    EXPECT_FALSE(loading::running());
}

TEST_F(Widgets, ACostIsConfirmedOnlyWhenItCanBePaid) {
    // The order carries the check, as the counter is not reset. A cost one above the balance
    // offers only 閉じる and leaves 0 calls; a cost equal to the balance can be paid and brings the
    // count to 1.
    for (const double shortfall : {1, 0}) {
        const auto cost = static_cast<int>(itemCount(ITEM_NO_COIN) + shortfall);
        costCheckWindow(game.root(), ITEM_NO_COIN, cost, "?", [this](int) { ++calls; });
        game.settle();
        game.press(shortfall > 0 ? "閉じる" : "はい");
        EXPECT_EQ(calls, 1 - shortfall);
    }
}

/// A cap counts what a reader sees as one character, as the server does: eight flags fill a name of eight.
TEST_F(Widgets, TypedTextIsCutAtItsCapInCharacters) {
    // Each flag is a pair of code points, so these eight characters are sixteen code points; a cap
    // that counted code points would keep only four flags.
    const std::string flags = "🇯🇵🇹🇼🇰🇷🇻🇳🇹🇭🇮🇩🇵🇭🇲🇾";
    // The joined emoji in the third case count as one each, so a cap of 2 keeps both whole and
    // drops the keycap. The Sinhala word fits its cap of 3 and must come through with its joiner
    // intact.
    const struct {
        int cap;
        std::string typed;
        std::string kept;
    } cases[] = {
        {3, "アイウエオ", "アイウ"},
        {8, flags + "🇺🇸", flags},
        {2, "🙇\u200D♂️🧑\u200D💻1️⃣", "🙇\u200D♂️🧑\u200D💻"},
        {3, "ශ්\u200Dරීවි", "ශ්\u200Dරීවි"},
    };
    for (const auto& entry : cases) {
        std::string typed;
        textField(game.root(), {.cap = entry.cap}, [&](const std::string& text) { typed = text; });
        game.settle();
        game.type(entry.typed);
        game.key("enter");
        game.settle();
        EXPECT_EQ(typed, entry.kept) << entry.typed;
    }
}

TEST_F(Widgets, ABoxOfLinesAndItsDecideStandOnTheScreenThatShowsAndHandTheTextOver) {
    for (const Size shape : {screen::landscape, screen::portrait}) {
        screen::setSize(shape);
        // Lets the new screen size take hold before the field is placed by it.
        game.step();
        std::string typed;
        textField(game.root(), {.lines = 4}, [&](const std::string& text) { typed = text; });
        game.settle();
        const Bounds decide = game.findName("textEntryDecide").contentBounds();
        EXPECT_LE(decide.right, shape.width) << shape.width;
        EXPECT_GE(decide.left, 0) << shape.width;
        game.type("アイ");
        // In a box of several lines enter adds a line break and does not hand the text over,
        // unlike in the one-line field, so the decide button is needed to finish.
        game.key("enter");
        game.type("ウ");
        game.press("決定");
        EXPECT_EQ(typed, "アイ\nウ") << shape.width;
    }
}

TEST_F(Widgets, CountdownsShowOnlyTheFieldsThatCount) {
    EXPECT_EQ(makeCountDown(59), "00:59");
    EXPECT_EQ(makeCountDown(3725), "01:02:05");
    // 90061 is 86400 + 3600 + 60 + 1, one of each field. The day appears only once it counts, and
    // so does the hour, but minutes stay even at zero.
    EXPECT_EQ(makeCountDown(90061), "1日01:01:01");
    EXPECT_EQ(makeCountDown(0), "00:00");
    // A time already past reads as zero and not as a negative count.
    EXPECT_EQ(makeCountDown(-5), "00:00");
    EXPECT_EQ(makeCountDownB(45.5), "45.5秒");
    EXPECT_EQ(makeCountDownB(7200), "2時間");
    // Here the seconds are an age: six days are still counted, from seven on the text is fixed,
    // and under a minute no number of seconds is given.
    EXPECT_EQ(makeCountDownD(6 * 86400), "6日前");
    EXPECT_EQ(makeCountDownD(7 * 86400), "7日以上前");
    EXPECT_EQ(makeCountDownD(30), "1分以内");
}

TEST_F(Widgets, ALayoutFileScalesByHalfUnlessItSaysOtherwise) {
    // The file is written under the name with _ui added, while the loader is asked for plain
    // gallery.
    ASSERT_TRUE(files::write("gallery_ui", Folder::Documents, R"({"object": [{"name": "main", "child": [
        {"name": "plain", "path": "image/ui/btn_buy1.png"},
        {"name": "sized", "path": "image/ui/btn_buy1.png", "xScale": 1, "yScale": 1},
        {"name": "panel", "windowType": -1, "r": 1, "g": 0, "b": 0},
        {"name": "push", "path": "image/ui/btn_buy1.png", "xScale": 0.5, "yScale": 0.5},
        {"name": "twice", "path": "image/ui/btn_buy1.png", "x": 10},
        {"name": "twice", "path": "image/ui/btn_buy1.png", "x": 20}]}]})"));
    const Layout layout =
        loadUIData(newGroup(game.root()), newGroup(game.root()), "gallery", {.textObj = {{"push", {.name = "押す"}}}});
    ASSERT_TRUE(layout.loaded());
    EXPECT_EQ(layout.image("plain").xScale(), 0.5);
    EXPECT_EQ(layout.image("sized").xScale(), 1);
    // The file gives this element 0.5, but it has been given a label through textObj, and its own
    // node then stands at scale 1.
    EXPECT_EQ(layout["push"].xScale(), 1);
    EXPECT_TRUE(game.shows("押す"));
    EXPECT_EQ(layout["panel"].width(), 100);
    // Of two elements with one name the later wins, and a name that is not in the file yields a
    // node that is not alive.
    EXPECT_EQ(layout["twice"].x(), 20);
    EXPECT_FALSE(layout["absent"].alive());
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Widgets, ArtWithWordsFollowsTheLanguageWhereItHasTheWordsOfBoth) {
    const auto shown = [this](std::string_view path) { return setImage(game.root(), path).path(); };
    EXPECT_EQ(shown("image/ui/HeadUI_Shop.png"), "image/ui/HeadUI_Shop.png");
    // The language is looked up when an image is set, so the same path now leads to the _tw
    // picture; back.png has none and keeps its own path.
    setting().language = "tw";
    EXPECT_EQ(shown("image/ui/HeadUI_Shop.png"), "image/ui/HeadUI_Shop_tw.png");
    EXPECT_EQ(shown("image/ui/back.png"), "image/ui/back.png");
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Widgets, AVerticalTextStandsEachCharacterBelowTheLastByItsWidth) {
    EXPECT_EQ(verticalText(game.root(), "").childCount(), 0);
    const std::vector<Node> letters = verticalText(game.root(), "縦aー", 12).children();
    // Guards the indexing below. The step down is the upper character's own width, so a narrow
    // letter takes less room than a kanji.
    ASSERT_EQ(letters.size(), 3);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        EXPECT_NEAR(letters[i].y() - letters[i - 1].y(), letters[i - 1].width(), 1e-6);
        EXPECT_EQ(letters[i].x(), 0);
    }
    // Half-width digits pass, and so does an empty text, so a caller that needs a number has to
    // check for emptiness itself. A letter, a sign or a full-width digit fails.
    EXPECT_TRUE(isHanAlphaNum("123") && isHanAlphaNum(""));
    EXPECT_FALSE(isHanAlphaNum("12a") || isHanAlphaNum("-1") || isHanAlphaNum("１"));
}

TEST_F(Widgets, AFrameAnimationHasItsNextFrameDecodedBeforeItShowsIt) {
    constexpr std::string_view folder = "image/document/live2d/016/standby/";
    // Frames are numbered from 000, so frame(1) is 001.png, the second picture.
    const auto frame = [&](int number) { return findTexture(fmt::format("{}{:03}.png", folder, number)); };
    ASSERT_NE(frame(1), nullptr);
    const Anim anim = newAnim(game.root(), folder);
    ASSERT_GE(anim.totalFrames(), 3);
    EXPECT_TRUE(frame(1)->decodingSoon()) << "the second frame, while the first shows";
    EXPECT_FALSE(frame(2)->decodingSoon());
    // Moving on to the second frame must ask for the third ahead of its turn.
    anim.nextFrame();
    EXPECT_TRUE(frame(2)->decodingSoon());
    const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "next-frame.png";
    game.shot(shot); // drawing takes the decoded picture
    std::filesystem::remove(shot);
    EXPECT_FALSE(frame(1)->decodingSoon());
}

// The level is put in as plain text: 10+3*2 is not worked out, and %s and {} stay as they are.
// Used as a printf format, such a text would read arguments that were never passed.
TEST(ItemDetails, AMastersExpressionIsNoFormat) {
    EXPECT_EQ(withLevel("10+%d*2", 3), "10+3*2");
    EXPECT_EQ(withLevel("%n%s{}", 3), "3%s{}");
}

} // namespace
} // namespace torva
