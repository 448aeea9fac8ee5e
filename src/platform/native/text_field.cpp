/*
 * Edits text in a box drawn on a native surface. The keyboard's callbacks lead to `insert`,
 * `compose` or `hear`; these change `text_`, `composition_` or `caret_` and end in `draw`, which
 * derives `shown_`, `lines_`, `scroll_` and `origin_` anew and rebuilds the letters. Taps and
 * vertical moves go the other way, from a point through `gapAt` to an index. Indices into `shown_`
 * and `text_` agree while no composition is open, so caret moves wait until then.
 */
#include "platform/text_field.hpp"

#include "base/numbers.hpp"
#include "base/utf8.hpp"
#include "characters/characters.hpp"
#include "platform/clipboard.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "platform/native/ruler.hpp"
#include "platform/native/surface.hpp"

#include <algorithm>

namespace torva {
namespace {

using native::Line;

constexpr double padding = 6;
constexpr double blinkMs = 530;
/// Keeps a careless paste from stalling the game.
constexpr std::size_t maxCharacters = 10000;

class Editor {
public:
    // The callbacks keep `this`, so the editor must stay at one address. Coordinates start from
    // the middle of the box: a width of 200 gives an inner area from -94 to 94. `setText` comes
    // last because it draws with the nodes made before it.
    Editor(Group place, TextFieldOptions options)
        : place_(place), options_(std::move(options)), ruler_(options_.fontSize),
          inner_(Bounds::around(
              {}, {options_.size.width - 2 * padding, options_.size.height - (options_.multiline ? 2 * padding : 0)})) {
        const Group surface = native::newSurface(place, options_.size);
        frame_ = newRoundedRect(surface, options_.size.width, options_.size.height, 3).filled(native::paper);
        frame_.onTap([this](const TapEvent& tap) { return placeCaret(tap.position), true; });
        native::makeSolid(frame_);
        const Group window = newGroup(surface);
        // One unit wider on both sides, so that the caret bar isn't cut off at either end of a
        // full line.
        window.setClip({inner_.left - 1, inner_.top, inner_.right + 1, inner_.bottom});
        letters_ = newGroup(window);
        caretBar_ = newRect(window, 1, options_.fontSize * 1.15).filled(native::accent).hidden();
        onFrame(place, [this] { blink(); });
        setText(options_.text);
    }

    [[nodiscard]] std::string text() const { return utf8::encode(text_); }
    [[nodiscard]] bool focused() const { return focused_; }

    // Puts the caret at the end if the text changes and leaves it alone otherwise. `onEdit` hears
    // nothing of it.
    void setText(std::string_view text) {
        std::u32string replacement = acceptable(text, maxCharacters);
        if (replacement != text_) caret_ = replacement.size();
        text_ = std::move(replacement);
        draw();
    }

    void focus() {
        // Keeps a further tap in the field from capturing the keyboard and reporting `Began`
        // again.
        if (focused_) return;
        keyboard::capture(place_, place_.contentBounds(),
                          {.onText = [this](std::string_view typed) { insert(typed); },
                           .onComposition = [this](std::string_view composed) { compose(composed); },
                           .onKey = [this](const KeyEvent& key) { return hear(key), true; },
                           .onRelease = [this] { endEditing(); }});
        focused_ = true;
        draw();
        report(EditPhase::Began);
    }

private:
    // Filters first and cuts afterwards, so refused characters use up no room. A single-line field
    // drops line breaks and thus joins pasted lines.
    [[nodiscard]] std::u32string acceptable(std::string_view text, std::size_t room) const {
        std::u32string characters = utf8::decode(text);
        std::erase_if(characters, [this](char32_t character) {
            if (options_.digitsOnly) return character < U'0' || character > U'9';
            return character == U'\n' ? !options_.multiline : character < U' ' || character == 0x7f;
        });
        return characters.substr(0, room);
    }

    void insert(std::string_view typed) {
        // Cleared before `replace` draws, or the composition would show beside the text that takes
        // its place.
        composition_.clear();
        // `setText` and this line both keep `text_` within `maxCharacters`, so the subtraction
        // can't wrap around.
        replace(caret_, caret_, acceptable(typed, maxCharacters - text_.size()));
    }

    // Leaves the caret behind the new characters. A call that removes and adds nothing, such as
    // deleting at the very start or typing a refused letter, still redraws but reports no edit.
    void replace(std::size_t begin, std::size_t end, const std::u32string& characters) {
        text_.replace(begin, end - begin, characters);
        moveCaret(begin + characters.size());
        if (begin != end || !characters.empty()) report(EditPhase::Editing);
    }

    // Takes the whole composition anew each time. `text_` stays as it is until `insert`, so
    // `text()` doesn't include what is being composed.
    void compose(std::string_view composed) {
        composition_ = acceptable(composed, maxCharacters);
        draw();
    }

    void hear(const KeyEvent& key) {
        if (key.phase == KeyPhase::Up) {
            // On release, or the application would hear the rest of the key and offer to quit.
            if (key.name == "back" && std::exchange(backHeld_, false)) keyboard::release();
        } else if (composition_.empty()) { // Otherwise the keys are the input method's.
            // A back key pressed during a composition isn't noted here, so letting it go doesn't
            // release the keyboard.
            backHeld_ = key.name == "back";
            edit(key);
        }
    }

    void edit(const KeyEvent& key) {
        // The caret steps over, and deleting takes, a whole character: a flag, an emoji of several joined.
        const std::size_t before = characters::gapBefore(text_, caret_);
        const std::size_t behind = characters::gapAfter(text_, caret_);
        if (key.name == "enter") return options_.multiline ? insert("\n") : report(EditPhase::Submitted);
        if (key.name == "v" && key.control) return insert(clipboard::text());
        // With `abc` and the caret at 2, this removes [1, 2) and leaves `ac` with the caret at 1.
        if (key.name == "deleteBack") return replace(before, caret_, {});
        if (key.name == "deleteForward") return replace(caret_, behind, {});
        if (key.name == "left") return moveCaret(before);
        if (key.name == "right") return moveCaret(behind);
        if (key.name == "home") return moveCaret(lines_[caretRow()].begin);
        if (key.name == "end") return moveCaret(lines_[caretRow()].end);
        // Aims one line above the caret bar and takes the nearest gap there. `gapAt` clamps the
        // row, so on the first row the caret stays in that row.
        if (key.name == "up") return moveCaret(gapAt(caretBar_.position() - Point{0, ruler_.lineHeight()}));
        if (key.name == "down") return moveCaret(gapAt(caretBar_.position() + Point{0, ruler_.lineHeight()}));
    }

    void placeCaret(Point onScreen) {
        // During a composition the tapped gap would count characters that aren't in `text_`, so
        // the caret stays put.
        if (composition_.empty()) moveCaret(gapAt(frame_.parent().contentToLocal(onScreen)));
        focus();
    }

    void moveCaret(std::size_t gap) {
        caret_ = gap;
        draw();
    }

    void endEditing() {
        focused_ = false;
        // Keeps an unfinished composition as typed text. It is reported as `Editing` before
        // `Ended` follows with the final text.
        if (!composition_.empty()) insert(utf8::encode(composition_));
        draw();
        report(EditPhase::Ended);
    }

    void report(EditPhase phase) const {
        if (options_.onEdit && place_.alive()) options_.onEdit({phase, text()});
    }

    // Drawing. `shown_` is the text with the composition at the caret, and `origin_` the middle of its first line's
    // left end.

    [[nodiscard]] std::u32string_view slice(std::size_t begin, std::size_t end) const {
        return std::u32string_view(shown_).substr(begin, end - begin);
    }

    // The caret stands behind the composition: `abde` with `caret_` 2 and `c` composed shows
    // `abcde` with the caret at 3.
    [[nodiscard]] std::size_t shownCaret() const { return caret_ + composition_.size(); }

    [[nodiscard]] std::size_t caretRow() const {
        std::size_t row = 0;
        // Finds the last row that begins at or before the caret. At a wrap the caret thus belongs
        // to the next row, while before a line break it stays: `ab` and `cd` on two lines begin at
        // 0 and 3, so caret 2 is on row 0.
        while (row + 1 < lines_.size() && lines_[row + 1].begin <= shownCaret())
            ++row;
        return row;
    }

    [[nodiscard]] Point offsetOf(std::size_t row, std::size_t gap) const {
        return {ruler_.width(slice(lines_[row].begin, gap)), static_cast<double>(row) * ruler_.lineHeight()};
    }

    std::size_t gapAt(Point point) {
        const int row = floorToInt((point.y - origin_.y) / ruler_.lineHeight() + 0.5);
        const Line line = lines_[std::clamp(row, 0, static_cast<int>(lines_.size()) - 1)];
        return line.begin + ruler_.gapNearest(slice(line.begin, line.end), point.x - origin_.x);
    }

    void draw() {
        shown_ = std::u32string(text_).insert(caret_, composition_);
        // One dot for each character keeps the length, so caret and line indices still fit.
        if (options_.secret) shown_.assign(shown_.size(), U'●');
        lines_ = options_.multiline ? ruler_.wrap(shown_, inner_.width()) : std::vector<Line>{{0, shown_.size()}};
        const Point caret = offsetOf(caretRow(), shownCaret());
        // Sets `origin_`, which the caret bar, the letters and the placeholder below are placed
        // by.
        scrollToShow(caret);
        caretBar_.setPosition(origin_ + caret);
        // Restarts the blinking, so that the caret is visible right after a change or a move.
        blinkingSince_ = elapsedMs();
        frame_.stroked(1, focused_ ? native::accent : native::hairline);

        letters_.removeChildren();
        if (shown_.empty()) return drawPlaceholder();
        for (std::size_t row = 0; row < lines_.size(); ++row)
            drawLine(row);
    }

    [[nodiscard]] double alignedLeft(double width) const {
        // Text wider than the box starts at the left whatever its alignment, because scrolling
        // counts from there. Otherwise, with an inner width of 188, text 40 wide begins at -20
        // when centred and at 54 when right-aligned.
        if (options_.multiline || options_.align == Align::Left || width > inner_.width()) return inner_.left;
        return options_.align == Align::Center ? -width / 2 : inner_.right - width;
    }

    void scrollToShow(Point caret) {
        if (options_.multiline) {
            // By whole lines, so that the top line is never cut: the caret and the last line stand at whole lines too.
            const double line = ruler_.lineHeight();
            // How far below the top line the caret's line may stand. A height of 88 with lines of
            // 14 holds 6 lines, which gives 5 * 14 = 70; a box too low for two lines gives 0.
            const double room = std::max(0.0, std::floor(inner_.height() / line) - 1) * line;
            scrollWithin(caret.y, offsetOf(lines_.size() - 1, shown_.size()).y, room);
            origin_ = {inner_.left, inner_.top + ruler_.lineHeight() / 2 - scroll_};
        } else {
            const double width = ruler_.width(shown_);
            scrollWithin(caret.x, width, std::max(0.0, inner_.width()));
            origin_ = {alignedLeft(width) - scroll_, 0};
        }
    }

    void scrollWithin(double caret, double extent, double room) {
        // The inner clamp moves just far enough to show the caret, the outer one leaves no empty
        // space behind the end. With room 70 and both caret and extent at 84, a scroll of 0
        // becomes 14; if the extent then shrinks to 56, it returns to 0.
        scroll_ = std::clamp(std::clamp(scroll_, caret - room, caret), 0.0, std::max(0.0, extent - room));
    }

    void drawPlaceholder() const {
        if (options_.placeholder.empty()) return;
        const auto hint = addLetters(options_.placeholder, native::faintInk);
        // Aligned by its own width, since `origin_` was aligned for an empty text.
        hint.at(alignedLeft(hint.width()), origin_.y);
    }

    void drawLine(std::size_t row) const {
        const Line line = lines_[row];
        const Point start = origin_ + offsetOf(row, line.begin);
        // Skips rows outside the window. One comparison covers both sides because the box is
        // centred on 0.
        if (std::abs(start.y) > inner_.bottom + ruler_.lineHeight()) return;
        addLetters(utf8::encode(slice(line.begin, line.end)), native::ink).at(start);

        // The part of the composition that falls on this row is underlined; one that wraps gets a
        // line on each of its rows.
        const std::size_t begin = std::max(line.begin, caret_);
        const std::size_t end = std::min(line.end, shownCaret());
        if (begin >= end) return;
        newRect(letters_, ruler_.width(slice(begin, end)), 1)
            .anchored(anchor::left)
            .at(origin_ + offsetOf(row, begin) + Point{0, options_.fontSize * 0.6})
            .filled(native::accent);
    }

    TextNode addLetters(std::string_view text, Color color) const {
        return newTextNode(letters_, text, {.size = options_.fontSize}).anchored(anchor::left).filled(color);
    }

    void blink() const {
        // Visible for the first 530 ms of every 1060 while focused.
        caretBar_.setVisible(focused_ && std::fmod(elapsedMs() - blinkingSince_, 2 * blinkMs) < blinkMs);
    }

    Group place_;
    TextFieldOptions options_;
    native::Ruler ruler_;
    Bounds inner_;
    Shape frame_;
    Group letters_;
    Shape caretBar_;

    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool backHeld_ = false;

    std::u32string shown_;
    std::vector<Line> lines_;
    Point origin_;
    double scroll_ = 0;
    double blinkingSince_ = 0;
};

} // namespace

std::string TextField::text() const {
    // The handle holds no text itself. Without an editor behind it, reads give an empty text or
    // false, and calls do nothing.
    const auto* editor = attached<Editor>();
    return editor ? editor->text() : std::string();
}

void TextField::setText(std::string_view text) const {
    if (auto* editor = attached<Editor>()) editor->setText(text);
}

void TextField::focus() const {
    if (auto* editor = attached<Editor>()) editor->focus();
}

bool TextField::focused() const {
    const auto* editor = attached<Editor>();
    return editor && editor->focused();
}

TextField newTextField(Group parent, TextFieldOptions options) {
    const Group place = newGroup(parent);
    place.attach<Editor>(place, std::move(options));
    return TextField(place.id());
}

} // namespace torva
