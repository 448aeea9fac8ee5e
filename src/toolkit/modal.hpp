#pragma once

#include "platform/display.hpp"

/// What the dialogs, notices and the help panel have in common.
namespace torva {

/// A group at the screen's centre on the layer `now_front`, whose tweens no scene can cancel or pause.
struct Modal {
    Group root;
    Sprite backdrop;
};

struct ModalStyle {
    double fadeTime = 100;
    double startAlpha = 0.2;
    Color tint = grey(0.3);
};

/// Fades in over the blurred screen.
Modal openModal(const ModalStyle& style = {});

/// Whether such a window is open, until it is removed: the back key is then the window's own.
[[nodiscard]] bool modalShows();

/// Blocks all input, fades the group out, removes it and calls `done`. False when it is already closing or gone.
bool closeModal(Group root, double time, Action done = {});

/// Where a button stands in a centred row whose first is rightmost.
[[nodiscard]] double buttonX(std::size_t index, std::size_t count, double spacing);

/// The dark panel with a teal border of the framed notices.
Shape newNoticePanel(Group parent, double width, double height);

} // namespace torva
