#pragma once

#include "platform/node.hpp"

namespace torva::team {

/// Lets two fingers scale the object, where multitouch is on. The object swallows every touch.
void pinchZoom(Node target);
/// The listener that `pinchZoom` gives it.
[[nodiscard]] TouchListener pinchListener(Node target);

} // namespace torva::team
