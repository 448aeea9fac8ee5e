#pragma once

#include "platform/display.hpp"

#include <optional>

/// A row dragged sideways between two limits, gliding on after a release. Touches that move less than 15 units across
/// are left to what lies under the area, so the row's own buttons still take taps.
namespace torva::old {

struct LateralScroll {
    Point vector;          ///< The last touch point.
    Point delta;           ///< The last drag step; its x is the speed after a release.
    bool touching = false; ///< "touch" while a finger holds the area, else "release".
    double xTop = 0;       ///< The largest content x.
    double xDown = 0;      ///< The smallest content x.
    double inertia = 0.9;
};

/// One frame after a release: the content's new x, and the speed shrunk by the inertia; a speed under 0.2 stops.
[[nodiscard]] double glideFrame(LateralScroll& state, double contentX);
[[nodiscard]] double clampLateral(const LateralScroll& state, double contentX);

/// Lets a drag across the area move the content. Without a smallest x, it is minus half the content's width minus the
/// area's x.
void setScrollLateral(Node area, Group content, std::optional<double> smallestX = {});

} // namespace torva::old
