#pragma once

#include "platform/display.hpp"
#include "toolkit/image.hpp"

namespace torva {

struct FullScreenWindowOptions {
    std::optional<Group> layer; ///< `now_front` when not given.
    /// Of the blurred capture of the screen; without one the screen shows through as it is.
    std::optional<Color> blurTint = white;
    double dim = 0.4; ///< The opacity of the black layer over the capture.
    double fadeIn = 200;
    double startAlpha = 0;
    double fadeOut = 100;
    bool backButton = true;
    /// Whether the device's back key closes the window when it has no back button, as a tap anywhere on it does.
    bool backKeyCloses = false;
    /// Runs once `close` has removed the window; not when the caller or a scene switch removes it.
    Action onClosed;
};

/// A window that covers the screen and swallows all input, with its origin at the screen's centre. It holds its own
/// blurred capture, so such windows can be stacked.
///
///     const FullScreenWindow window = openFullScreenWindow({.fadeIn = 500});
///     window.attach<RankingPage>(window).show();
class FullScreenWindow : public Chainable<FullScreenWindow, Group> {
public:
    using Chainable::Chainable;

    /// Fades out and removes the window, as its back button does. Only the first call acts.
    void close() const;
    /// It lies under what the caller adds, until it is brought `toFront`.
    [[nodiscard]] Image backButton() const;
};

FullScreenWindow openFullScreenWindow(FullScreenWindowOptions options = {});

/// The back button in the screen's bottom right corner, wherever the parent stands. It is named "back".
Image newCornerBackButton(Group parent, Action onPress);

} // namespace torva
