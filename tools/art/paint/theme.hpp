#pragma once

#include "base/color.hpp"

#include <optional>
#include <string_view>

/// The game's look: night-blue steel with one teal accent. Gold is kept for what is won.
namespace torva::art {

constexpr Color hex(unsigned value) {
    return rgb(value >> 16 & 255, value >> 8 & 255, value & 255);
}

namespace theme {
inline constexpr Color ink = hex(0x080c13);
inline constexpr Color ground = hex(0x111a26);
inline constexpr Color steel = hex(0x34485f);
inline constexpr Color mist = hex(0x9db4cc);
inline constexpr Color paper = hex(0xf2f7fb);
inline constexpr Color accent = hex(0x2fd3c3);
inline constexpr Color gold = hex(0xffc23d);
inline constexpr Color red = hex(0xf04a52);
} // namespace theme

constexpr Color mix(Color from, Color to, double share) {
    const auto between = [share](double a, double b) { return a + (b - a) * share; };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}
constexpr Color lighter(Color color, double share) {
    return mix(color, white, share);
}
/// Shades lean to blue, as they do under a sky.
constexpr Color darker(Color color, double share) {
    return mix(color, hex(0x090c1c), share);
}

/// A colour's name, `#rrggbb`, or a rarity from 1 to 6 (higher numbers go round).
[[nodiscard]] std::optional<Color> findColor(std::string_view name);

} // namespace torva::art
