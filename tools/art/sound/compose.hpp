#pragma once

#include "tools/art/recipe.hpp"
#include "tools/art/sound/track.hpp"

/// Music, sound effects and voices, each composed from its recipe's kind and seed.
namespace torva::art {

inline constexpr std::string_view musicKinds = "calm march battle boss mystery festive sad";
inline constexpr std::string_view effectKinds =
    "tap open close text coin equip swoosh hit shot explosion charge sparkle levelup fanfare lose alarm engine";

[[nodiscard]] Track composeMusic(const Recipe& recipe);
[[nodiscard]] Track composeEffect(const Recipe& recipe);
[[nodiscard]] Track composeVoice(const Recipe& recipe);

} // namespace torva::art
