#pragma once

#include "base/geometry.hpp"
#include "platform/node.hpp"

/// Covers for what a tutorial pointer's hole shows beside the control that it marks. The holes' places and sizes are
/// fixed; where one reaches over a neighbour, the neighbour stays under the veil all the same.
namespace torva::old {

/// The hole of a pointer at that place and scale: 64 units across at scale 1.
[[nodiscard]] Bounds pointerHole(Point hole, double xScale, double yScale);

/// Keeps what the hole shows of `part` under the veil: dimmed as the veil dims the rest, and taking no touch. The cover
/// goes with the pointer.
void keepUnderVeil(Group pointer, const Bounds& hole, const Bounds& part);

/// Keeps all that the hole shows under the veil but `control`.
void keepAllButUnderVeil(Group pointer, const Bounds& hole, const Bounds& control);

} // namespace torva::old
