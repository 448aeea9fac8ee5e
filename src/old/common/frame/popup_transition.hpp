#pragma once

#include "platform/node.hpp"

/// The earlier generation's opening and closing of its windows.
namespace torva::old {

enum class PopupMode {
    Set, ///< Grows the window from a point into place.
    Del, ///< Shrinks it back into the point.
};

/// The callers pass their whole message layer as the window, their dark backdrop, 250 ms, and as the point the screen
/// centre 20 up or the button that opened it. While it runs, a nearly invisible cover swallows every touch. After a
/// close, and after `done`, the window and the backdrop take back their place, scale and alpha, so that a layer
/// emptied by `done` stands ready for the next window. Nothing happens for a window that is gone.
void popupWindow(Node window, Node backdrop, Point from, double ms, PopupMode mode, Action done = {});

} // namespace torva::old
