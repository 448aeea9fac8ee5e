/*
 * Checks the widgets that stand in for native ones, namely text fields, alerts, scrolling and the
 * store, by typing, tapping and dragging as a player would. What is on the screen is found through
 * its visible text, so buttons are pressed by their label. The store tests use a fixture of their
 * own because they restart the runtime over a folder that outlives each run.
 */
#include "base/receipt.hpp"
#include "platform/clipboard.hpp"
#include "platform/inspection.hpp"
#include "platform/native_alert.hpp"
#include "platform/scroll_widget.hpp"
#include "platform/store.hpp"
#include "platform/text_field.hpp"
#include "tests/platform/display_fixture.hpp"

#include <map>

namespace torva {
namespace {

using testing::ElementsAre;

// Needs the whole text to match and gives the centre of the first one found. Callers that press a
// button use value(), which throws if the label is not shown.
std::optional<Point> placeOf(std::string_view text) {
    for (const inspection::Visible& visible : inspection::texts())
        if (visible.content == text) return visible.bounds.center();
    return std::nullopt;
}

class Native : public DisplayFixture {
protected:
    void press(std::string name, bool control = false) {
        runtime.key({.name = name, .control = control});
        runtime.key({.phase = KeyPhase::Up, .name = name, .control = control});
    }

    TextField focusedField(TextFieldOptions options = {}) {
        // Replaces the caller's size but keeps the other options, such as secret.
        options.size = {200, 24};
        const TextField field = newTextField(stage(), std::move(options)).at(screen::center);
        step();
        // Focuses the field, without which the typing that follows would not reach it.
        tap(screen::center);
        return field;
    }

    void drag(Point from, Point to) {
        runtime.touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= 20; ++frame, step())
            runtime.touch(TouchPhase::Moved, from + (to - from) * std::min(frame / 10.0, 1.0));
        runtime.touch(TouchPhase::Ended, to);
        // Leaves time for the widget to settle before its offset is read.
        step(90);
    }
};

TEST_F(Native, AFieldEditsByCharacterAtItsCaret) {
    const TextField field = focusedField();
    runtime.typeText("アイウ");
    press("left");
    press("deleteBack");
    clipboard::setText("貼\n付");
    press("v", true);
    // A field of one line cannot hold the pasted line break; the pattern accepts a space in its
    // place or nothing.
    EXPECT_THAT(field.text(), testing::MatchesRegex("ア貼 ?付ウ"));
}

/// A flag or a joined emoji is one character to the caret and to deleting: half of one left a joiner at the text's
/// end, which the server refuses.
TEST_F(Native, AFieldStepsOverAndDeletesWholeCharacters) {
    const TextField field = focusedField();
    runtime.typeText("あ🇯🇵🙇\u200D♂️い");
    // Two steps left pass the last letter and then the whole bowing figure, so the caret stands
    // right after the flag. Deleting back removes the flag's two code points together, and
    // deleting forward the figure's four.
    press("left");
    press("left");
    press("deleteBack");
    EXPECT_EQ(field.text(), "あ🙇\u200D♂️い");
    press("deleteForward");
    EXPECT_EQ(field.text(), "あい");
    press("right");
    press("deleteBack");
    EXPECT_EQ(field.text(), "あ");
}

/// The longest characters that the server takes, of ten code points, and a flag of seven, go whole as they count
/// whole: a kiss of two skin tones, a Sanskrit conjunct, the flag of Wales, a syllable of jamo under its tone mark.
TEST_F(Native, AFieldDeletesTheLongestCharactersWhole) {
    const TextField field = focusedField();
    for (const std::string_view character :
         {"👩🏻\u200D❤️\u200D💋\u200D👨🏼", "र्त्स्न्ये",
          "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F", "\u1106\u119E\u11AF\u302E"}) {
        runtime.typeText("あ" + std::string(character) + "い");
        // Puts the caret between the character and the letter after it, so a deletion that takes
        // too much or too little shows in the text.
        press("left");
        press("deleteBack");
        EXPECT_EQ(field.text(), "あい") << character;
        press("deleteBack");
        press("deleteForward");
        // The next character needs an empty field, so the test stops here if anything is left.
        ASSERT_EQ(field.text(), "");
    }
}

/// A box scrolls by whole lines: one scrolled by part of a line showed its top line cut in half.
TEST_F(Native, ABoxScrolledToItsCaretShowsItsTopLineWhole) {
    const TextField box = newTextField(stage(), {.size = {200, 100}, .fontSize = 15, .multiline = true});
    box.at(screen::center);
    step();
    tap(screen::center);
    // Six lines and the last one are more than the box can show, so typing must scroll it to keep
    // the caret in view.
    for (const char* line : {"一", "二", "三", "四", "五", "六"}) {
        runtime.typeText(line);
        press("enter");
    }
    runtime.typeText("七");
    step();
    // What the box's edge cuts shows lower than a whole line.
    std::map<std::string, double> heights;
    for (const inspection::Visible& visible : inspection::texts())
        if (visible.bounds.overlaps(box.contentBounds())) heights[visible.content] = visible.bounds.height();
    // Checked first because heights["七"] would otherwise add an entry of 0 and the loop would
    // compare with that.
    ASSERT_TRUE(heights.contains("七"));
    for (const auto& [line, height] : heights)
        EXPECT_DOUBLE_EQ(height, heights["七"]) << line;
}

TEST_F(Native, ACompositionIsShownButIsNotYetText) {
    const TextField field = focusedField();
    runtime.composeText("へんかん");
    step();
    EXPECT_TRUE(placeOf("へんかん"));
    EXPECT_EQ(field.text(), "");
    // Committed text takes the place of the composition and is not added after it.
    runtime.typeText("変換");
    EXPECT_EQ(field.text(), "変換");
}

TEST_F(Native, ASecretIsNeitherShownNorCopied) {
    const TextField field = focusedField({.secret = true});
    runtime.typeText("hunter2");
    // Selects everything, so that the copy that follows has something to take.
    press("a", true);
    press("c", true);
    step();
    EXPECT_EQ(field.text(), "hunter2");
    EXPECT_FALSE(placeOf("hunter2"));
    EXPECT_EQ(clipboard::text(), "");
}

TEST_F(Native, AnAlertKeepsInputFromTheGameUntilAButtonIsChosen) {
    int taps = 0;
    int chosen = 0;
    // Covers the whole screen behind the alert, so any tap that slips past the alert is counted.
    newRect(stage(), 2000, 2000).onTap([&](const TapEvent&) { return ++taps, true; });
    const Node alert = showNativeAlert(stage(), "題", "本文", {"いいえ", "はい"}, [&](int button) { chosen = button; });
    step(20);
    tap({5, 5});
    tap(placeOf("はい").value());
    step(20);
    EXPECT_EQ(taps, 0);
    // Buttons are numbered from 1 in the order of their labels; chosen would still be 0 had none
    // been pressed.
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(alert.alive());
}

TEST_F(Native, AScrollWidgetFollowsADragAndSpringsBackAtItsEnd) {
    const ScrollWidget widget =
        newScrollWidget(stage(), {.size = {200, 100}, .axis = ScrollAxis::Horizontal, .length = 300})
            .at(screen::center);
    int taps = 0;
    newRect(widget.content(), 300, 100).anchored(anchor::topLeft).onTap([&](const TapEvent&) { return ++taps, true; });

    drag({340, 160}, {280, 160});
    // The margin allows for the part of a drag that passes before scrolling begins.
    EXPECT_NEAR(widget.offset(), 60, 15);
    drag({370, 160}, {190, 160});
    // Content of 300 in a view of 200 leaves 100 to scroll. The drag of 180 pulls past that, and
    // the widget returns to exactly 100.
    EXPECT_DOUBLE_EQ(widget.offset(), 100);
    // Both drags began on the content's tap listener, yet neither counts as a tap; the plain tap
    // below does.
    EXPECT_EQ(taps, 0);
    tap(screen::center);
    EXPECT_EQ(taps, 1);
}

/// Runs of the game that share one data folder.
class Store : public testing::TestWithParam<Platform> {
protected:
    void launch() {
        // Ends the old run before the next opens the same folder. Clearing heard after that leaves
        // only what the new run reports.
        runtime.reset();
        runtime.emplace(RuntimeOptions{.data = folder.path(), .virtualTime = 1'600'000'000, .platform = GetParam()});
        heard.clear();
        store::start(Owner::application(), [this](const store::Transaction& news) { heard.push_back(news); });
        step(2);
    }

    void buy(std::string_view choice) {
        store::purchase("crystals");
        // Gives the purchase dialog time to appear before its button is looked up, and the steps
        // at the end let the answer arrive.
        step(20);
        const Point button = placeOf(choice).value();
        runtime->touch(TouchPhase::Began, button);
        runtime->touch(TouchPhase::Ended, button);
        step(20);
    }

    void step(int frames) {
        while (frames-- > 0)
            runtime->step();
    }

    // Matches a transaction by its state alone, so lists of news can be compared without their
    // identifiers and receipts.
    static auto is(store::State state) { return testing::Field(&store::Transaction::state, state); }

    // Declared before runtime so that the files outlast every run, including the last.
    disk::ScratchFolder folder;
    std::optional<Runtime> runtime;
    std::vector<store::Transaction> heard;
};

TEST_P(Store, KeepsAPurchaseAcrossRestartsUntilItIsSettled) {
    launch();
    buy("キャンセル");
    buy("後で支払う");
    // The postponed payment goes through during these steps, turning the pending purchase into a
    // completed one.
    step(330);
    ASSERT_THAT(heard,
                ElementsAre(is(store::State::Cancelled), is(store::State::Pending), is(store::State::Purchased)));
    // A copy, since launch clears heard.
    const store::Transaction purchase = heard.back();
    EXPECT_EQ(receipt::read(purchase.receipt).value().productIdentifier, "crystals");

    launch();
    // Only the unsettled purchase is reported again, under its old identifier; the cancelled and
    // pending news are not repeated.
    ASSERT_THAT(heard, ElementsAre(is(store::State::Purchased)));
    EXPECT_EQ(heard[0].identifier, purchase.identifier);

    // Android settles by product and the other platform by transaction. After that a restart has
    // nothing left to report.
    GetParam() == Platform::Android ? store::consume("crystals") : store::finishTransaction(purchase);
    launch();
    EXPECT_THAT(heard, ElementsAre());
}

// Runs the test once per platform, and the function names each run after its platform instead of
// by number.
INSTANTIATE_TEST_SUITE_P(Both, Store, testing::Values(Platform::Android, Platform::IOS),
                         [](const auto& run) { return run.param == Platform::Android ? "Android" : "IOS"; });

} // namespace
} // namespace torva
