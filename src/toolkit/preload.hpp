#pragma once

#include "platform/display.hpp"

#include <map>

/// Frames of animations, loaded ahead of their use.
namespace torva {

/// From a folder such as "image/document/live2d/012/standby/" to its frames in order.
using PreloadedImages = std::map<std::string, std::vector<Texture>, std::less<>>;
[[nodiscard]] PreloadedImages& PRELOAD_IMAGES();

enum class Preload { Set, Del };

struct PreloadOptions {
    std::vector<std::string> subfolders; ///< All there are, when empty.
    bool defer = false;                  ///< One subfolder every 70 ms.
    int quality = 1;                     ///< Keeps every `quality`-th frame.
};

/// Loads the subfolders of a folder (which ends in "/"), or releases all under it. It does nothing on iOS.
void preloadTexture(Preload mode, std::string_view folder, const PreloadOptions& options = {});

} // namespace torva
