#pragma once

#include <string>
#include <string_view>

/// A small jointed figure, 1000 units tall, whose page image is drawn by the style "skeleton" at 400 by 200.
namespace torva::art {

/// Has the animations "idle", "attack", "skill", "hit" and "die".
[[nodiscard]] std::string skeletonJson();
[[nodiscard]] std::string skeletonAtlas(std::string_view pageName);

} // namespace torva::art
