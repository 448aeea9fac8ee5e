#pragma once

#include "platform/display.hpp"

#include <optional>

namespace torva {

enum class CloseMode {
    BottomButton, ///< A button under the bottom left corner, with the animated close; a tap on the backdrop closes too.
    CornerButton, ///< A button at the top right corner; it and a tap on the backdrop close at once.
    ByCaller,     ///< No button, and the backdrop only swallows.
};

/// By default in the middle of the screen's shape of the moment, and nearly as large.
struct PopupOptions {
    Point position{screen::middle().x, screen::middle().y - 10};
    double width = 0.9 * screen::size().width;
    double height = 0.85 * screen::size().height;
    CloseMode closeMode = CloseMode::BottomButton;
    int style = 1; ///< Below 1, a plain rectangle.
    bool opening = true;
    std::optional<Color> baseColor;
    /// Runs on every way of closing, but not when the caller or a scene switch removes the popup.
    Action onClose;
};

/// A modal window over a blurred capture of the screen. Emptying or removing it clears the blur as well.
class Popup : public Chainable<Popup, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] Shape bg() const;
    [[nodiscard]] Node window() const;
    [[nodiscard]] Node closeBt() const;
    /// The frame's edges, from the popup's centre.
    [[nodiscard]] Bounds pos() const;
    /// The size that was asked for.
    [[nodiscard]] double getWidth() const;
    [[nodiscard]] double getHeight() const;

    /// Replaces what the close button does.
    void setCloseAction(Action action) const;
    /// The animated close.
    void closeWindowFunc() const;
};

Popup makePopupWindow(PopupOptions options = {});
/// The bare form: the blurred screen, undarkened, with no frame and no way to close but the caller's.
Popup makePopupPresentWindow(PopupOptions options = {});

enum class PopupTransition { Zoom, SlideUp, Unfold };

void makePopupWindowTransition(Node window, PopupTransition mode = PopupTransition::Zoom, Action done = {});
/// Leaves the removal to `done`.
void closePopupWindowTransition(Node window, PopupTransition mode = PopupTransition::Zoom, Action done = {});

/// The screen as it stands, blurred and tinted, centred on the parent's origin. It swallows all input.
Sprite newBlurredBackdrop(Group parent, Color tint = grey(0.3));

} // namespace torva
