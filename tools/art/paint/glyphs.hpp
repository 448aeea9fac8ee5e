#pragma once

#include "tools/art/paint/canvas.hpp"

namespace torva::art {

/// A pictogram in a square of 100 units.
struct Glyph {
    std::string_view name;
    /// The colour that the thing has as an item.
    std::string_view color;
    /// Paths separated by ";", bottom first. One that starts with "~" is a line, any other a shape with holes.
    std::string_view layers;
};

[[nodiscard]] const Glyph* findGlyph(std::string_view name);

/// In one flat ink. `spread` fattens the shape, for outlines and shadows.
void drawGlyph(Canvas& canvas, const Glyph& glyph, Box box, const Ink& ink, double spread = 0);

/// As a solid object: every layer outlined, shaded and lit.
void drawSolidGlyph(Canvas& canvas, const Glyph& glyph, Box box, Color color);

} // namespace torva::art
