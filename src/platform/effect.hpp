#pragma once

#include "base/color.hpp"
#include "base/geometry.hpp"

namespace torva {

/// A filter on the fill of an image, a text or a shape. Each kind has one main parameter, `amount`, which can be set
/// and tweened afterwards; the makers below say what it means. Centres are fractions of the object's size.
struct Effect {
    enum class Kind {
        None,
        Grayscale,
        Monotone,
        Duotone,
        Exposure,
        Brightness,
        Hue,
        Sepia,
        Invert,
        GaussianBlur,
        ZoomBlur,
        Pixelate,
        Crystallize,
        Dissolve,
        Wobble,
        Iris,
        LinearWipe,
        RadialWipe,
        Vignette,
        Noise
    };

    Kind kind = Kind::None;
    double amount = 0;
    double smoothness = 0;
    double shape = 0; ///< The aspect ratio of an iris, the axis of a radial wipe, the outer radius of a vignette.
    Point vector;     ///< A centre or a direction.
    Color color;
    Color secondColor;
};

namespace effect {

[[nodiscard]] Effect grayscale();
/// The colour's alpha is the strength.
[[nodiscard]] Effect monotone(Color color);
[[nodiscard]] Effect duotone(Color dark, Color light, double threshold = 0.5);
/// Multiplies the light by 2 to the power of `stops`.
[[nodiscard]] Effect exposure(double stops = 0);
/// 0 leaves the picture as it is, 1 makes it white.
[[nodiscard]] Effect brightness(double intensity = 0);
[[nodiscard]] Effect hue(double degrees);
[[nodiscard]] Effect sepia(double intensity = 1);
[[nodiscard]] Effect invert();
/// Worked out once for each size, not on every frame.
[[nodiscard]] Effect gaussianBlur(double size = 10, double sigma = 128);
[[nodiscard]] Effect zoomBlur(double intensity, Point center = {0.5, 0.5});
[[nodiscard]] Effect pixelate(double pixels);
[[nodiscard]] Effect crystallize(double tiles);
/// 1 shows all of the picture, 0 none.
[[nodiscard]] Effect dissolve(double threshold = 1);
[[nodiscard]] Effect wobble(double amplitude);
/// A round hole: none at 0, and wider than the object at 1.
[[nodiscard]] Effect iris(double aperture, double aspectRatio = 1, double smoothness = 0, Point center = {0.5, 0.5});
/// Shows the share `progress` of the object, growing in the direction: (1, 0) reveals it from the left.
[[nodiscard]] Effect linearWipe(double progress, Point direction = {1, 0}, double smoothness = 0);
/// Wipes the share `progress` away, clockwise from the axis, which is a fraction of a turn.
[[nodiscard]] Effect radialWipe(double progress, double axis = 0, double smoothness = 0, Point center = {0.5, 0.5});
/// Fades the object out towards its edges.
[[nodiscard]] Effect vignette(double innerRadius, double outerRadius);
[[nodiscard]] Effect noise();

} // namespace effect
} // namespace torva
