/*
 * Maps the earlier text style onto `newText`, turning the outline mode into an optional colour;
 * `Standard` and `Full` give the same one.
 */
#include "old/common/draw_text.hpp"

namespace torva::old {
namespace {

std::optional<Color> outlineOf(Outline outline) {
    switch (outline) {
    case Outline::None: return std::nullopt;
    case Outline::Standard:
    case Outline::Full: return outlineFull;
    case Outline::FullWhite: return outlineWhite;
    }
    // Reached only by a value outside the enumerators.
    return std::nullopt;
}

} // namespace

Text drawText(Group parent, const Record& text, const DrawTextStyle& style) {
    return newText(
        parent, text.text(),
        {.size = style.size, .color = style.color, .outline = outlineOf(style.outline), .width = style.wrap});
}

} // namespace torva::old
