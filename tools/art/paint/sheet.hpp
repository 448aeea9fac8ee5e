#pragma once

#include "base/random.hpp"
#include "tools/art/paint/canvas.hpp"
#include "tools/art/paint/glyphs.hpp"
#include "tools/art/paint/theme.hpp"
#include "tools/art/recipe.hpp"

#include <span>

namespace torva::art {

/// A canvas together with the recipe that is being drawn on it, and the steps that many styles share.
class Sheet : public Canvas {
public:
    explicit Sheet(const Recipe& recipe) : Canvas(recipe.width, recipe.height), recipe(recipe), random(recipe.seed()) {}

    [[nodiscard]] Color color(Color fallback) const;
    [[nodiscard]] const Glyph* glyph(std::string_view fallback = {}) const;
    [[nodiscard]] std::string caption() const { return recipe.text("text"); }
    /// How far an animation has run at the middle of this frame, from 0 to 1. A still shows it in full swing.
    [[nodiscard]] double progress() const;

    [[nodiscard]] double between(double low, double high) { return low + (high - low) * random.fraction(); }
    template <class Choices>
    [[nodiscard]] auto pick(const Choices& choices) {
        return choices[random.index(std::size(choices))];
    }

    /// The recipe's glyph and caption, side by side in a wide box and one above the other in a tall one.
    void label(Box box, Color color = theme::paper);
    /// Outlined, shaded display letters.
    void wordArt(std::string_view text, Box box, Color color, Lettering lettering = {.slanted = true});
    /// Wedges of light fanning out from a point.
    void rays(double x, double y, double radius, int count, Color color);

    const Recipe& recipe;
    Random random;
};

/// A named way of drawing an image.
struct ImageStyle {
    std::string_view name;
    void (*draw)(Sheet&);
    /// The values that the option "kind" may take, separated by spaces.
    std::string_view kinds = {};
};

[[nodiscard]] std::span<const ImageStyle> surfaceStyles();
[[nodiscard]] std::span<const ImageStyle> markStyles();
[[nodiscard]] std::span<const ImageStyle> sceneryStyles();
[[nodiscard]] std::span<const ImageStyle> portraitStyles();
[[nodiscard]] std::span<const ImageStyle> machineStyles();
[[nodiscard]] std::span<const ImageStyle> effectStyles();
/// Help pictures that explain a screen: `kind=` names the screen.
[[nodiscard]] std::span<const ImageStyle> helpStyles();

} // namespace torva::art
