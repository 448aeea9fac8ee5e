#pragma once

namespace torva {

/// Components are fractions from 0 to 1; drawing counts anything above 1 as 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    [[nodiscard]] constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

/// A colour from components of 0 to 255.
constexpr Color rgb(double r, double g, double b, double a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
}
constexpr Color grey(double level, double alpha = 1) {
    return {level, level, level, alpha};
}

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

} // namespace torva
