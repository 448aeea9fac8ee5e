/*
 * Turns a colour effect and its amount into a matrix, and applies such a matrix to a single
 * colour. Effects with a fixed look at full strength are blended towards it from the identity; the
 * others build their rows straight from the amount. An amount of 0 gives no matrix at all, and
 * alpha passes through untouched.
 */
#include "platform/render/color_matrix.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

constexpr std::array<float, 4> luminance{0.299F, 0.587F, 0.114F, 0};
constexpr ColorMatrix sepia{{{0.393F, 0.769F, 0.189F, 0}, {0.349F, 0.686F, 0.168F, 0}, {0.272F, 0.534F, 0.131F, 0}}};
constexpr ColorMatrix greys{luminance, luminance, luminance};

ColorMatrix mixed(const ColorMatrix& from, const ColorMatrix& to, double share) {
    ColorMatrix matrix{};
    for (std::size_t row = 0; row < matrix.size(); ++row)
        for (std::size_t column = 0; column < matrix[row].size(); ++column)
            matrix[row][column] = std::lerp(from[row][column], to[row][column], static_cast<float>(share));
    return matrix;
}

ColorMatrix levels(double gain, double lift) {
    const auto g = static_cast<float>(gain);
    const auto l = static_cast<float>(lift);
    return {{{g, 0, 0, l}, {0, g, 0, l}, {0, 0, g, l}}};
}

// Each row is the luminance weights scaled by one channel of the colour, so white gives plain
// greys and a red of 0.5 gives the red row 0.1495, 0.2935, 0.057.
ColorMatrix shadesOf(Color color) {
    const ColorMatrix none{};
    return {mixed(none, greys, color.r)[0], mixed(none, greys, color.g)[0], mixed(none, greys, color.b)[0]};
}

/// Turns the colours about the axis of the greys.
ColorMatrix hueTurn(double degrees) {
    // Each row sums to 1, which leaves greys as they are. At 120 degrees `own` and `ahead` are 0
    // and `behind` is 1, so pure red becomes pure green.
    const double cosine = std::cos(radians(degrees));
    const double sine = std::sin(radians(degrees)) / std::numbers::sqrt3;
    const double shared = (1 - cosine) / 3;
    const auto own = static_cast<float>(shared + cosine);
    const auto ahead = static_cast<float>(shared - sine);
    const auto behind = static_cast<float>(shared + sine);
    return {{{own, ahead, behind, 0}, {behind, own, ahead, 0}, {ahead, behind, own, 0}}};
}

} // namespace

std::optional<ColorMatrix> colorMatrixOf(const Effect& effect) {
    using enum Effect::Kind;
    const double amount = effect.amount;
    if (amount == 0) return std::nullopt;
    switch (effect.kind) {
    case Grayscale: return mixed(unchangedColors, greys, amount);
    case Monotone: return mixed(unchangedColors, shadesOf(effect.color), amount);
    case Sepia: return mixed(unchangedColors, sepia, amount);
    // At 1 this is 1 - c; at 0.5 the gain is 0 and every colour becomes the same middle grey.
    case Invert: return levels(1 - 2 * amount, amount);
    case Exposure: return levels(std::exp2(std::min(amount, 16.0)), 0);
    case Brightness: return levels(1, amount);
    case Hue: return hueTurn(amount);
    default: return std::nullopt;
    }
}

// Takes a colour that is not yet premultiplied, since the constant in each row is added without
// regard to alpha.
Color recolored(Color color, const ColorMatrix& matrix) {
    const auto channel = [&](const std::array<float, 4>& row) {
        return row[0] * color.r + row[1] * color.g + row[2] * color.b + row[3];
    };
    return {channel(matrix[0]), channel(matrix[1]), channel(matrix[2]), color.a};
}

} // namespace torva::detail
