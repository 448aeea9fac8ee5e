#include "scenes/common/windows/full_screen_window.hpp"

#include "core/layers.hpp"
#include "core/settings.hpp"
#include "platform/input.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

struct WindowState {
    double fadeOut = 0;
    Action onClosed;
    Image backButton;
};

} // namespace

void FullScreenWindow::close() const {
    if (const auto* state = attached<WindowState>()) closeModal(*this, state->fadeOut, state->onClosed);
}

Image FullScreenWindow::backButton() const {
    const auto* state = attached<WindowState>();
    return state ? state->backButton : Image();
}

FullScreenWindow openFullScreenWindow(FullScreenWindowOptions options) {
    const Group layer = options.layer.value_or(layers().now_front);
    // Of the screen's shape that shows: the earlier generation opens such windows on its portrait screen too.
    const FullScreenWindow window(newGroup(layer).at(layer.contentToLocal(screen::middle())).id());
    if (options.blurTint) newBlurredBackdrop(window, *options.blurTint);
    touchOff(newRect(window, screen::size().width, screen::size().height).filled(black.withAlpha(options.dim)));

    auto& state = window.attach<WindowState>(WindowState{options.fadeOut, std::move(options.onClosed)});
    if (options.backButton) state.backButton = newCornerBackButton(window, [window] { window.close(); });
    if (options.backButton || options.backKeyCloses)
        // The device's back key closes the window as its button does, rather than ask to leave the game.
        onKey(window, [window](const KeyEvent& event) {
            if (event.name != "back") return false;
            if (event.phase == KeyPhase::Up) window.close();
            return true;
        });

    tween::protect(window);
    // An object at alpha 0 takes no touches, and the screen beneath must be out of reach from the first frame.
    if (options.fadeIn > 0) tween::from(window, {.time = options.fadeIn, .alpha = std::max(options.startAlpha, 0.01)});
    return window;
}

Image newCornerBackButton(Group parent, Action onPress) {
    const Image button = setImage(parent, "image/ui/back.png").named("back");
    const Size shown = screen::size();
    // On the portrait screen the foot of the screen is the bottom menu's band, dimmed beneath the window: the button
    // stands just above it, clear of the menu's buttons.
    const double foot = shown.height > shown.width ? setting().FOOTER_HEIGHT : 0;
    const Point corner = parent.contentToLocal({shown.width, shown.height - foot});
    Push(button.at(corner - Point{button.getWidth() / 2, button.getHeight() / 2}), std::move(onPress));
    markBackWay(button);
    return button;
}

} // namespace torva
