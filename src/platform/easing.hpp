#pragma once

#include <optional>
#include <string_view>

namespace torva {

enum class Easing {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// There in the first half of the time and back in the second.
    ContinuousLoop,
};

/// How far a motion has come at the share `t` of its time.
[[nodiscard]] double ease(Easing easing, double t);
/// From a name such as "outExpo".
[[nodiscard]] std::optional<Easing> easingNamed(std::string_view name);

} // namespace torva
