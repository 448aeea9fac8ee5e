/*
 * Shows a modal alert built from shapes and text nodes, and reports the chosen button, counted
 * from 1. `open` lays the title, message and buttons out downwards, with `height_` as the running
 * lower edge, and draws the panel behind them last. Every frame the alert checks its owner and
 * tries to hold the keyboard if it has lost it. Taps and keys end in `choose`, a lost owner in
 * `leaveWithOwner`; both close the alert before they call out.
 */
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/keyboard.hpp"
#include "platform/native/surface.hpp"
#include "platform/native_alert.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr double panelWidth = 300;
constexpr double margin = 16;
constexpr double lineGap = 6;
constexpr double buttonHeight = 36;
constexpr double tallestText = 110;

class Alert {
public:
    // The callback is bound through `owner_`, which must therefore stay declared before
    // `onChoice_`.
    Alert(Group root, Owner owner, std::function<void(int)> onChoice, NativeAlertOptions options)
        : root_(root), owner_(std::move(owner)), onChoice_(owner_.bind(std::move(onChoice))),
          options_(std::move(options)) {}

    void open(std::string_view title, std::string_view message, const std::vector<std::string>& buttons) {
        native::makeSolid(newRect(root_, screen::width * 3, screen::height * 3).filled(black.withAlpha(0.5)));
        panel_ = newGroup(root_);
        addText(title, 15, native::ink);
        addText(message, 12, native::ink.withAlpha(0.85));
        addButtons(buttons);
        // Drawn only now that the height is known, then sent behind the content already made.
        newRoundedRect(panel_, panelWidth, height_, 10).at(0, height_ / 2).filled(native::paper).toBack();
        // The content runs from 0 down to `height_`; moving it up by half centres it, so a height
        // of 200 spans -100 to 100.
        panel_.setY(-height_ / 2);
        // A lone button also answers the back key, unless the options name a button for it.
        if (buttonCount_ == 1 && !options_.backButton) options_.backButton = 1;
        holdKeyboard();
        onFrame(root_, [this] {
            if (options_.onOwnerGone && !owner_.alive()) return leaveWithOwner();
            holdKeyboard();
        });
    }

private:
    void addText(std::string_view text, double size, Color color) {
        if (text.empty()) return;
        TextFormat format{.size = size, .width = panelWidth - 2 * margin, .align = Align::Center};
        // A text that measures up to 110 gets no set height, and a taller one is held to 110.
        format.height = measureText(text, format).height > tallestText ? tallestText : 0;
        const auto node = newTextNode(panel_, text, format).anchored(anchor::top).at(0, height_).filled(color);
        height_ += node.height() + lineGap;
    }

    void addButtons(const std::vector<std::string>& labels) {
        buttonCount_ = static_cast<int>(labels.size());
        // The last text left a gap of 6 below it; this makes it the full margin of 16.
        height_ += margin - lineGap;
        newRect(panel_, panelWidth, 0.6).at(0, height_).filled(native::hairline);
        // Needs at least one label, which `showNativeAlert` ensures.
        const double width = panelWidth / buttonCount_;
        for (int index = 0; index < buttonCount_; ++index) {
            // Centres the button in its share of the panel: two buttons are 150 wide and sit at
            // -75 and 75.
            const Group button =
                newGroup(panel_).at(width * (index + 0.5) - panelWidth / 2, height_ + buttonHeight / 2);
            if (index > 0) newRect(button, 0.6, buttonHeight).at(-width / 2, 0).filled(native::hairline);
            // Invisible, but it takes taps over nearly the whole button instead of the label
            // alone.
            newRect(button, width - 8, buttonHeight).filled(transparent).onTap([this, index](const TapEvent&) {
                choose(index + 1);
                return true;
            });
            newTextNode(button, labels[index], {.size = 13}).filled(native::accent);
        }
        height_ += buttonHeight;
    }

    void holdKeyboard() {
        // An alert beneath another leaves the keys to the one in front, and takes them back in a
        // later frame once it is frontmost again.
        if (hasKeyboard_ || !native::isFrontmostModal(root_)) return;
        // Returning true keeps every key from the application, even those the alert does not
        // answer. The root is the owner, so the capture cannot outlast the alert.
        keyboard::capture(root_, {},
                          {.onKey = [this](const KeyEvent& key) { return hear(key), true; },
                           .onRelease = [this] { hasKeyboard_ = false; }});
        hasKeyboard_ = true;
    }

    /// Enter answers only where there is nothing to choose, the back key with the button that stands for it; a key
    /// answers only if it went down while the alert was open.
    void hear(const KeyEvent& key) {
        const std::optional<int> button = key.name == "back"                         ? options_.backButton
                                          : key.name == "enter" && buttonCount_ == 1 ? std::optional<int>(1)
                                                                                     : std::nullopt;
        if (!button) return;
        if (key.phase == KeyPhase::Down)
            keyHeld_ = true;
        else if (keyHeld_)
            choose(*button);
    }

    void choose(int button) {
        close();
        onChoice_(button);
    }

    void leaveWithOwner() {
        // Copied first, because `close` removes the root to which this object is attached.
        const Action onGone = options_.onOwnerGone;
        close();
        onGone();
    }

    void close() {
        // Releases only its own hold, so a receiver that has since taken over keeps the keys.
        if (hasKeyboard_) keyboard::release();
        hasKeyboard_ = false;
        root_.remove();
    }

    Group root_;
    Group panel_;
    Owner owner_;
    std::function<void(int)> onChoice_;
    NativeAlertOptions options_;
    // Measured from the top of the panel; starts at the top margin.
    double height_ = margin;
    int buttonCount_ = 0;
    bool hasKeyboard_ = false;
    bool keyHeld_ = false;
};

} // namespace

Node showNativeAlert(Owner owner, std::string_view title, std::string_view message,
                     const std::vector<std::string>& buttons, std::function<void(int)> onChoice,
                     NativeAlertOptions options) {
    const Group root = native::newModalSurface().named("native_alert");
    // The alert is attached to its root, so the two go together. An empty list of buttons becomes
    // a single "OK", reported as 1.
    root.attach<Alert>(root, std::move(owner), std::move(onChoice), std::move(options))
        .open(title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons);
    return root;
}

} // namespace torva
