/*
 * Covers the parts of a pointer's hole that should stay dark, by cutting the given area to the
 * hole and laying a black, half-clear shape over what is left.
 */
#include "old/common/frame/veil_cover.hpp"

#include "platform/display.hpp"
#include "toolkit/press.hpp"

#include <algorithm>

namespace torva::old {
namespace {

/// The veil's own darkness.
constexpr double veilAlpha = 0.67;

} // namespace

Bounds pointerHole(Point hole, double xScale, double yScale) {
    return Bounds::around(hole, {64 * xScale, 64 * yScale});
}

void keepUnderVeil(Group pointer, const Bounds& hole, const Bounds& part) {
    const Bounds shown{std::max(hole.left, part.left), std::max(hole.top, part.top), std::min(hole.right, part.right),
                       std::min(hole.bottom, part.bottom)};
    // An area beside the hole gives a negative width or height here, and one that just touches it
    // gives zero; neither needs a cover.
    if (shown.width() <= 0 || shown.height() <= 0) return;
    const Shape cover =
        newRect(pointer, shown.width(), shown.height()).at(shown.center()).filled(black).withAlpha(veilAlpha);
    touchOff(cover);
    // Behind the finger, which stands in front of the veil.
    cover.toBack();
}

void keepAllButUnderVeil(Group pointer, const Bounds& hole, const Bounds& control) {
    // The top and bottom strips span the hole's whole width, the side strips only the control's
    // height, so no two overlap and darken twice.
    keepUnderVeil(pointer, hole, {hole.left, hole.top, hole.right, control.top});
    keepUnderVeil(pointer, hole, {hole.left, control.bottom, hole.right, hole.bottom});
    keepUnderVeil(pointer, hole, {hole.left, control.top, control.left, control.bottom});
    keepUnderVeil(pointer, hole, {control.right, control.top, hole.right, control.bottom});
}

} // namespace torva::old
