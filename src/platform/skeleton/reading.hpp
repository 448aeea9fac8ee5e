#pragma once

#include "platform/skeleton/model.hpp"

/// What the readers of a skeleton file's sections share.
namespace torva::skeletal {

/// Held within a range in which no product overflows.
[[nodiscard]] double readNumber(const Record& value, double fallback = 0);
[[nodiscard]] Point readPoint(const Record& json, std::string_view xKey, std::string_view yKey, double fallback = 0);
/// From "rrggbbaa"; white when there is none.
[[nodiscard]] Color readColor(const Record& value);

/// Needs the model's bones, slots and skins.
[[nodiscard]] std::optional<Animation> readAnimation(const std::string& name, const Record& json, const Model& model);

} // namespace torva::skeletal
