#pragma once

#include "platform/node.hpp"

/// Where the stand-ins for the system's own views are drawn: above everything else on the stage.
namespace torva::native {

inline constexpr Color paper = rgb(250, 250, 252);
inline constexpr Color ink = rgb(28, 30, 36);
inline constexpr Color faintInk = rgb(140, 144, 154);
inline constexpr Color hairline = rgb(204, 207, 214);
inline constexpr Color accent = rgb(16, 104, 220);

/// A group that takes the place's position, scale and opacity every frame, and is removed with it.
[[nodiscard]] Group newSurface(Group place, Size size);
/// A group at the screen's centre, above all surfaces.
[[nodiscard]] Group newModalSurface();
[[nodiscard]] bool isFrontmostModal(Group surface);

/// Lets no touch or tap through the object.
void makeSolid(Node node);

} // namespace torva::native
