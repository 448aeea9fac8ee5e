#pragma once

#include "toolkit/text.hpp"

namespace torva {

/// A line of text whose left edge stands at the point: `newLabel(panel, name, 12, {-56, -50}).fitWidth(190)`.
inline Text newLabel(Group parent, std::string_view text, double size, Point left, Color color = white) {
    return newText(parent, text, {.size = size, .color = color}).anchored(anchor::left).at(left);
}

/// White text that wraps at the width, from its top left corner.
inline Text newParagraph(Group parent, std::string_view text, double size, Point topLeft, double width) {
    return newText(parent, text, {.size = size, .color = white, .width = width}).anchored(anchor::topLeft).at(topLeft);
}

/// The point that far beyond the right edge of a label, where the next one goes.
[[nodiscard]] inline Point rightOf(Node label, double gap = 0) {
    return {label.boundsInParent().right + gap, label.y()};
}

} // namespace torva
