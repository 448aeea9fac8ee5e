#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torva {

/// Prints as `%.14g`: 50, not 50.0.
[[nodiscard]] std::string formatNumber(double value);

/// The finite number that the whole text spells, blanks around it aside.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

/// Rounds down and holds the result within the type's range; not-a-number gives 0. Unlike a cast it is safe for any
/// value that a reply can lead to.
[[nodiscard]] int floorToInt(double value);
[[nodiscard]] std::int64_t floorToInt64(double value);

/// Rounds halves upwards.
[[nodiscard]] double roundHalfUp(double value);

} // namespace torva
