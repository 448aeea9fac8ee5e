#pragma once

#include "platform/effect.hpp"

#include <array>
#include <optional>

namespace torva::detail {

/// Rows for red, green and blue, each of three weights and a constant. Vertices carry it, so sprites with different
/// colour effects can share a draw call.
using ColorMatrix = std::array<std::array<float, 4>, 3>;

inline constexpr ColorMatrix unchangedColors{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

/// Nothing for an effect that is of another sort, or changes no colour at its present amount.
[[nodiscard]] std::optional<ColorMatrix> colorMatrixOf(const Effect& effect);
[[nodiscard]] Color recolored(Color color, const ColorMatrix& matrix);

} // namespace torva::detail
