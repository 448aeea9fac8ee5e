/*
 * Reads a recipe's shared options, with fallbacks, and paints what many styles have in common:
 * labels, display letters and rays. The drawing steps build on the canvas, where a path is laid
 * first and then stroked or filled.
 */
#include "tools/art/paint/sheet.hpp"

#include "base/strings.hpp"

#include <algorithm>

namespace torva::art {

Color Sheet::color(Color fallback) const {
    return findColor(recipe.text("color")).value_or(fallback);
}

const Glyph* Sheet::glyph(std::string_view fallback) const {
    return findGlyph(recipe.text("glyph", fallback));
}

double Sheet::progress() const {
    // Half a frame is added to take the middle: four frames give 0.125 to 0.875, never 0 or 1.
    return recipe.has("frame") ? (recipe.number("frame", 0) + 0.5) / recipe.number("frames", 1) : 0.4;
}

void Sheet::label(Box box, Color color) {
    const std::string text = caption();
    Box glyphBox = box;
    Box textBox = box;
    if (glyph() && !text.empty() && box.width > 1.9 * box.height) {
        glyphBox.width = box.height;
        textBox = {box.x + 1.15 * box.height, box.y, box.width - 1.15 * box.height, box.height};
    } else if (glyph() && !text.empty()) {
        glyphBox = box.part(0, -0.04, 1, 0.72);
        textBox = box.part(-0.06, 0.74, 1.12, 0.3);
    }
    // Only a colour with much green, as pale ones have, gets a shadow.
    const Color shadow = color.g > 0.5 ? theme::ink.withAlpha(0.55) : transparent;
    if (glyph()) {
        drawGlyph(*this, *glyph(), glyphBox.part(0, 0.03, 1, 1), shadow, 3);
        drawGlyph(*this, *glyph(), glyphBox, color);
    }
    if (text.empty()) return;
    const double size = recipe.number("size", textBox.height * 0.92);
    letters(text, textBox, {.size = size}).stroke(shadow, std::min(size, textBox.height) * 0.16).fill(color);
}

void Sheet::wordArt(std::string_view text, Box box, Color color, Lettering lettering) {
    const double lines = static_cast<double>(explode("\n", text).size());
    const double edge = std::clamp(std::min(box.height / lines, lettering.size) * 0.075, 1.4, 7.0);
    const Box inner = box.inset(edge * 1.6);
    letters(text, {inner.x, inner.y + edge * 0.5, inner.width, inner.height}, lettering)
        .stroke(theme::ink.withAlpha(0.5), edge * 2);
    letters(text, inner, lettering).stroke(darker(color, 0.82), edge * 2);
    // Fills the letters laid for the stroke above, covering the inner half of their outline.
    fill(Ink::down(inner.y, inner.bottom(), {white, lighter(color, 0.7), color, darker(color, 0.12)}));
}

void Sheet::rays(double x, double y, double radius, int count, Color color) {
    for (int ray = 0; ray < count; ++ray) {
        // A wedge ends at most (144 + 190) / `count` degrees after its slot begins, less than the
        // slot's 360 / `count`, so wedges never overlap.
        const double from = 360.0 * (ray + between(0, 0.4)) / count;
        arc(x, y, radius, from, from + between(70, 190) / count).line(x, y).close();
    }
    fill(Ink::radial(x, y, radius, {color, color.withAlpha(color.a * 0.4), color.withAlpha(0)}));
}

} // namespace torva::art
