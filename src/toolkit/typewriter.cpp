/*
 * Types a text in character by character: each glyph slides in from the left, flickers through
 * random placeholders and settles on its own character. textEffect attaches a TypedLine to a new
 * group and has it lay out every letter at once, so Typewriter can read back the final size and
 * time straight away. A frame timer drives the flicker and tweens drive the slides; the last
 * letter placed stops the timer and calls onDone.
 */
#include "toolkit/typewriter.hpp"

#include "base/utf8.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

constexpr double slideTime = 100;
constexpr double timePerCharacter = 50;
constexpr double slideDistance = 30;

std::string_view alphabetOf(Placeholders placeholders) {
    switch (placeholders) {
    case Placeholders::Letters: return "abcdefghij";
    case Placeholders::Digits: return "1234567890";
    case Placeholders::Kana: break;
    }
    return "あいうえおかきくけこ";
}

class TypedLine {
public:
    TypedLine(Group root, TypewriterStyle style, Action onDone)
        : root_(root), style_(std::move(style)), onDone_(std::move(onDone)),
          alphabet_(utf8::characters(alphabetOf(style_.textType))) {}

    void type(std::string_view text) {
        for (const std::string& character : utf8::characters(text))
            addLetter(character);
        addCursor();
        flicker_ = onFrame(root_, [this] { flicker(); });
        // Whoever waits for an empty line must not wait for ever.
        if (letters_.empty()) tween::to(root_, {.time = 1, .tag = style_.animTag, .onComplete = [this] { finish(); }});
    }

    [[nodiscard]] double transitionTime() const {
        // Ten characters give 100 + 10 * 50 = 600; the last one starts at 450 and is placed at
        // 550, just before the cursor arrives.
        return slideTime + timePerCharacter * static_cast<double>(letters_.size());
    }
    [[nodiscard]] Size size() const { return size_; }

private:
    struct Letter {
        Text node;
        std::string own;
        bool steady = false;
    };

    void addLetter(const std::string& character) {
        const Text node = newText(root_, character, {.size = style_.size, .color = style_.color});
        node.anchored(anchor::left).at(pen_);
        const bool lineBreak = character == "\n";
        const std::size_t index = letters_.size();
        // Blanks and line breaks are steady from the start, so no placeholder flickers in their
        // place.
        letters_.push_back({node, character, lineBreak || character == " " || character == "\u3000"});
        // The callback keeps the index and not a reference, since letters_ may reallocate as it
        // grows.
        tween::from(node, {.time = slideTime / style_.speed,
                           .delay = static_cast<double>(index) * timePerCharacter / style_.speed,
                           .x = pen_.x - slideDistance,
                           .alpha = 0,
                           .tag = style_.animTag,
                           .onComplete = [this, index] { place(letters_[index]); }});
        // A line break takes no width, and the height of a space stands in for its own, so an
        // empty row still has a height.
        advancePen(lineBreak ? 0 : node.width(), lineBreak ? measureText(" ", node.format()).height : node.height(),
                   lineBreak);
    }

    void advancePen(double width, double rowHeight, bool lineBreak) {
        pen_.x += width;
        // Taken before the pen drops to the next row, so a break at the end adds no empty row.
        size_ = {std::max(size_.width, pen_.x), pen_.y + rowHeight};
        // The test follows the letter: with a width of 30 and letters 12 wide, the third ends at
        // 36 and only then does the pen wrap.
        if (lineBreak || (style_.width > 0 && pen_.x >= style_.width)) pen_ = {0, pen_.y + rowHeight};
    }

    void addCursor() {
        if (style_.pointHide) return;
        const Shape cursor = newRect(root_, 0.4 * style_.size, 0.9 * style_.size).anchored(anchor::left).withAlpha(0);
        tween::to(
            cursor,
            {.time = 500, .alpha = 1, .easing = Easing::ContinuousLoop, .iterations = forever, .tag = style_.animTag});
        tween::from(cursor.at(pen_.x, 0), {.time = transitionTime() / style_.speed, .x = 0, .tag = style_.animTag});
    }

    void flicker() {
        for (const Letter& letter : letters_)
            if (!letter.steady && letter.node.alpha() > 0)
                letter.node.setText(alphabet_[chance().index(alphabet_.size())]);
    }

    void place(Letter& letter) {
        letter.steady = true;
        letter.node.setText(letter.own);
        if (++placed_ == letters_.size()) finish();
    }

    void finish() {
        flicker_.cancel();
        // Comes last, as the callback may remove the line that this object is attached to.
        if (onDone_) onDone_();
    }

    Group root_;
    TypewriterStyle style_;
    Action onDone_;
    std::vector<std::string> alphabet_;
    std::vector<Letter> letters_;
    std::size_t placed_ = 0;
    Point pen_;
    Size size_;
    Timer flicker_;
};

} // namespace

double Typewriter::transitionTime() const {
    const auto* line = attached<TypedLine>();
    return line ? line->transitionTime() : 0;
}

Size Typewriter::textSize() const {
    const auto* line = attached<TypedLine>();
    return line ? line->size() : Size{};
}

Typewriter Typewriter::centeredOn(double x) const {
    // The origin is the text's left end, so a width of 120 at scale 0.5 centred on 200 puts it at
    // 170. Set the scale first, since it is read here.
    return at(x - textSize().width * xScale() / 2, y());
}

Typewriter textEffect(Group parent, std::string_view text, const TypewriterStyle& style, Action onDone) {
    const Typewriter root(newGroup(parent).id());
    root.attach<TypedLine>(root, style, std::move(onDone)).type(text);
    return root;
}

} // namespace torva
