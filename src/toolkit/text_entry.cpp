/*
 * Runs a text entry over the whole stage: a veil, a field with the focus and, by option, a "決定"
 * button. textField makes the root group, ties the callbacks to the owner, attaches a TextEntry to
 * the root and opens it. Edits keep text_ current; the button and the end of editing then go to
 * close, or under keepOpen leave the entry standing. Whether the root is alive tells whether the
 * entry is still open.
 */
#include "toolkit/text_entry.hpp"

#include "characters/characters.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_field.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

constexpr double decideSize = 100;
/// The "決定" under a single line, and its gap to the line.
constexpr Size decideBelowSize{100, 40};
constexpr double decideBelowGap = 12;

class TextEntry {
public:
    TextEntry(Group root, const TextEntryOptions& options, std::function<void(const std::string&)> onDone)
        : root_(root), cap_(options.cap), keepOpen_(options.keepOpen), text_(options.text), onEdit_(options.onEdit),
          onDone_(std::move(onDone)) {}

    void open(const TextEntryOptions& options) {
        const Shape veil = newRect(root_, 3 * screen::width, 3 * screen::height).at(screen::center);
        const bool dismiss = options.tapBesideDismisses;
        // Even with keepOpen a tap on the veil ends the entry; the dismiss option decides whether
        // the text is handed over.
        onTapped(veil.filled(black.withAlpha(0.7)), [this, dismiss] { dismiss ? (void)remove() : close(); });

        // Along the top of the screen that shows, the portrait one too, with the box's "決定" on it.
        const bool box = options.lines > 1;
        const double besideField = box && !options.decideBelow ? decideSize : 0;
        const Size shown = screen::size();
        // On a screen 480 wide a box is by default 380 by 100 with its centre at (190, 50), and
        // the button beside it is centred at 430, so it fills the last 100. A single line is 480
        // by 32 at y 16.
        const Size size{options.width.value_or(shown.width - besideField), options.height.value_or(box ? 100 : 32)};
        const Point center{options.x.value_or((shown.width - besideField) / 2), options.y.value_or(size.height / 2)};
        addField(size, box).at(center).focus();
        // By default a single line's button stands (32 + 40) / 2 + 12 = 48 below the field's
        // centre.
        if (options.decideBelow)
            addDecideButtonBelow(options.decideImage)
                .at(center + Point{0, options.decideBelowBy.value_or((size.height + decideBelowSize.height) / 2 +
                                                                     decideBelowGap)});
        else if (box)
            addDecideButton().at(center + Point{(size.width + decideSize) / 2, 0});
    }

private:
    TextField addField(Size size, bool box) {
        TextFieldOptions options{.size = size, .text = text_, .multiline = box};
        if (box) options.fontSize = 15;
        options.onEdit = [this](const EditEvent& event) { edit(event); };
        return field_ = newTextField(root_, std::move(options)).named("textEntryField");
    }

    Group addDecideButton() {
        // The whole square takes the tap; the button drawn on it stands out from the veil.
        const Group button = newGroup(root_).named("textEntryDecide");
        newRect(button, decideSize, decideSize).filled(grey(0.12));
        newRoundedRect(button, decideSize - 16, 44, 6).filled(rgb(22, 128, 120)).stroked(2, rgb(96, 226, 214));
        newText(button, "決定", {.size = 18, .color = white});
        Push(button, [this] { decide(); });
        return button;
    }

    Group addDecideButtonBelow(const std::string& picture) {
        const Group button = newGroup(root_).named("textEntryDecide");
        if (!picture.empty()) {
            setImage(button, picture);
            newText(button, "決定", {.size = 20, .color = white});
            Push(button, [this] { decide(); });
            return button;
        }
        newRoundedRect(button, decideBelowSize.width, decideBelowSize.height, 6)
            .filled(rgb(22, 128, 120))
            .stroked(2, rgb(96, 226, 214));
        newText(button, "決定", {.size = 18, .color = white});
        Push(button, [this] { decide(); });
        return button;
    }

    void edit(const EditEvent& event) {
        if (event.phase == EditPhase::Began) return;
        text_ = event.text;
        // Any phase but Began and Editing counts as the end of editing.
        if (event.phase != EditPhase::Editing) {
            if (!keepOpen_) return close();
            keyboard::release();
            if (onEdit_) onEdit_(text_);
            return;
        }
        // Counted as the server counts it: eight flags fill a name of eight.
        if (characters::count(text_) > cap_) {
            // Cut before onEdit runs, and written back so that the field shows the text that is
            // kept: with a cap of 8 a ninth character disappears.
            text_ = characters::prefix(text_, cap_);
            field_.setText(text_);
        }
        if (onEdit_) onEdit_(text_);
    }

    void decide() {
        if (!keepOpen_) return close();
        keyboard::release();
        // Releasing the keyboard may end the editing and run onEdit, whose owner may have removed
        // the entry by now.
        if (root_.alive()) onDone_(text_);
    }

    void close() {
        // Only the call that finds the entry open hands the text over, so a second close does
        // nothing.
        if (!remove()) return;
        onDone_(text_);
    }

    /// Whether the entry was still open.
    bool remove() {
        if (!root_.alive()) return false;
        // Comes before the keyboard's release, so that if the release reports an end of editing,
        // close finds the root gone and returns early.
        root_.remove();
        keyboard::release();
        return true;
    }

    Group root_;
    int cap_;
    bool keepOpen_;
    std::string text_;
    std::function<void(const std::string&)> onEdit_;
    std::function<void(const std::string&)> onDone_;
    TextField field_;
};

} // namespace

Group textField(Owner owner, TextEntryOptions options, std::function<void(const std::string&)> onDone) {
    const Group root = newGroup(stage());
    // An empty onEdit stays empty, since edit tests it before calling.
    if (options.onEdit) options.onEdit = owner.bind(std::move(options.onEdit));
    root.attach<TextEntry>(root, options, owner.bind(std::move(onDone))).open(options);
    return root;
}

} // namespace torva
