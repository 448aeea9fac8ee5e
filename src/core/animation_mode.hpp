#pragma once

#include "platform/runtime.hpp"

namespace torva {

/// Whether characters move or stand still; the numbers are those of the saved setting.
enum class AnimationMode { Animated = 1, Still = 2 };

/// The title reads it from the saved setting.
[[nodiscard]] inline AnimationMode& animationMode() {
    struct Setting {
        AnimationMode mode = AnimationMode::Animated;
    };
    return perRun<Setting>().mode;
}

} // namespace torva
