#pragma once

#include "platform/node.hpp"

namespace torva {

/// A touch listener that lets the player drag the object, up to half a screen from its parent's origin each way:
/// `figure.onTouch(onTouch(figure))`.
[[nodiscard]] TouchListener onTouch(Node target);

} // namespace torva
