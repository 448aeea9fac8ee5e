#pragma once

#include "platform/display.hpp"
#include "platform/text/fonts.hpp"

namespace torva::detail {

struct PlacedGlyph {
    const Face* face = nullptr;
    std::uint32_t glyph = 0;
    Point origin; ///< On the baseline, from the top left of the text.
};

/// A text broken into lines, in content units: the same at every size of the window.
struct TextLayout {
    std::string text;
    TextFormat format;
    Size size;
    std::vector<PlacedGlyph> glyphs;
};

[[nodiscard]] TextLayout layOut(std::string_view text, const TextFormat& format, Fonts& fonts);

} // namespace torva::detail
