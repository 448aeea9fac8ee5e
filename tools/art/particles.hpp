#pragma once

#include "tools/art/recipe.hpp"

/// Parameter files of the particle emitter, in its two formats.
namespace torva::art {

inline constexpr std::string_view particleKinds = "drift burst tap rise fall sparkle streak gather";

[[nodiscard]] std::string particleJson(const Recipe& recipe);
[[nodiscard]] std::string particleXml(const Recipe& recipe);

} // namespace torva::art
