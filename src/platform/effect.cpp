/*
 * Builds the `Effect` values for the filters: each maker sets `kind` and `amount` and the further
 * fields its kind needs, and leaves the rest at their defaults. `shape` and `vector` change
 * meaning with the kind, so code that reads them must look at `kind` first. Arguments are stored
 * as given, with no range check.
 */
#include "platform/effect.hpp"

namespace torva::effect {

using Kind = Effect::Kind;

Effect grayscale() {
    // Without a parameter to pass on, `amount` is set to 1, since its default is 0.
    return {.kind = Kind::Grayscale, .amount = 1};
}
Effect monotone(Color color) {
    // The strength is copied, so a later change of `amount` leaves `color.a` as it was.
    return {.kind = Kind::Monotone, .amount = color.a, .color = color};
}
Effect duotone(Color dark, Color light, double threshold) {
    return {.kind = Kind::Duotone, .amount = threshold, .color = dark, .secondColor = light};
}
Effect exposure(double stops) {
    return {.kind = Kind::Exposure, .amount = stops};
}
Effect brightness(double intensity) {
    return {.kind = Kind::Brightness, .amount = intensity};
}
Effect hue(double degrees) {
    return {.kind = Kind::Hue, .amount = degrees};
}
Effect sepia(double intensity) {
    return {.kind = Kind::Sepia, .amount = intensity};
}
Effect invert() {
    return {.kind = Kind::Invert, .amount = 1};
}
Effect gaussianBlur(double size, double sigma) {
    // A tween of `amount` changes the size; sigma stays put in `shape`.
    return {.kind = Kind::GaussianBlur, .amount = size, .shape = sigma};
}
Effect zoomBlur(double intensity, Point center) {
    return {.kind = Kind::ZoomBlur, .amount = intensity, .vector = center};
}
Effect pixelate(double pixels) {
    return {.kind = Kind::Pixelate, .amount = pixels};
}
Effect crystallize(double tiles) {
    return {.kind = Kind::Crystallize, .amount = tiles};
}
Effect dissolve(double threshold) {
    return {.kind = Kind::Dissolve, .amount = threshold};
}
Effect wobble(double amplitude) {
    return {.kind = Kind::Wobble, .amount = amplitude};
}
Effect iris(double aperture, double aspectRatio, double smoothness, Point center) {
    // Designated initialisers must follow the order of the fields in `Effect`, so `smoothness`
    // precedes `shape` here, unlike in the parameters.
    return {.kind = Kind::Iris, .amount = aperture, .smoothness = smoothness, .shape = aspectRatio, .vector = center};
}
Effect linearWipe(double progress, Point direction, double smoothness) {
    // `vector` is a direction here, not a centre as in the iris.
    return {.kind = Kind::LinearWipe, .amount = progress, .smoothness = smoothness, .vector = direction};
}
Effect radialWipe(double progress, double axis, double smoothness, Point center) {
    return {.kind = Kind::RadialWipe, .amount = progress, .smoothness = smoothness, .shape = axis, .vector = center};
}
Effect vignette(double innerRadius, double outerRadius) {
    return {.kind = Kind::Vignette, .amount = innerRadius, .shape = outerRadius};
}
Effect noise() {
    return {.kind = Kind::Noise, .amount = 1};
}

} // namespace torva::effect
