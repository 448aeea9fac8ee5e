#pragma once

#include "platform/display.hpp"
#include "platform/read_ahead.hpp"

/// Finding the pictures of a frame animation.
namespace torva {

/// "<prefix>000.png" to "<prefix><last>.png", keeping every `quality`-th.
[[nodiscard]] std::vector<std::string> numberedFrames(std::string_view prefix, int last, int quality);

/// The preloaded frames of the folder, or else those found by trying its numbered files.
[[nodiscard]] std::vector<Texture> loadFrames(std::string_view prefix, int quality);
/// Those of the files that exist, until too many have been missing.
[[nodiscard]] std::vector<Texture> loadFrames(const std::vector<std::string>& files);
/// Has the files of the frames that `loadFrames` would load read on a helper thread, unless they are preloaded.
[[nodiscard]] ReadAhead readFramesSoon(std::string_view prefix, int quality);

/// What centres the few characters whose frames were drawn off centre.
[[nodiscard]] Point frameOffset(std::string_view prefix);

} // namespace torva
