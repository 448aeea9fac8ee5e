#pragma once

#include <optional>
#include <string_view>

namespace torva {

/// The value of an expression of numbers, parentheses and + - * / ^, as older master rows hold them. Anything else
/// gives 0, and the empty text nothing.
[[nodiscard]] std::optional<double> getMathsValue(std::string_view expression);

} // namespace torva
