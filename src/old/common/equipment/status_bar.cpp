/*
 * Draws one status value as a row of four boxes. `newStatusRect` stores the count from
 * `filledSegments` in the caller's `StatusRating`, and that stored count then decides both the box
 * colours and the veil.
 */
#include "old/common/equipment/status_bar.hpp"

#include "platform/clock.hpp"
#include "platform/tween.hpp"

#include <cmath>

namespace torva::old {
namespace {

constexpr int segments = 4;
constexpr double luckScale = 100;
constexpr double otherScale = 40;
constexpr double heightShare = 0.15;
constexpr Color filledColor = rgb(255, 101, 0);
constexpr Color overColor = rgb(255, 255, 0, 128);
constexpr double pulseMs = 1000;
constexpr double pulseAlpha = 0.3;

} // namespace

// The result is not clamped: 30 under "defLUC" gives 1.2, so 2, while 50 under another key gives
// 5, which the bar shows as four filled boxes plus the veil.
int filledSegments(std::string_view key, double value) {
    const double scale = key == "defLUC" ? luckScale : otherScale;
    return static_cast<int>(std::ceil(value / scale * segments));
}

Group newStatusRect(Group parent, StatusRating& status, double width, std::optional<double> height) {
    const double barHeight = height.value_or(width * heightShare);
    status.filled = filledSegments(status.key, status.value);
    Group bar = newGroup(parent);
    const double step = width / segments;
    for (int segment = 0; segment < segments; ++segment)
        newRect(bar, step - 2, barHeight - 2)
            .at(segment * step + (step - 2) / 2, 0)
            .filled(segment < status.filled ? filledColor : white)
            .stroked(1, black);
    if (status.filled > segments) {
        // The boxes end 2 short of the full width, so their common middle is width / 2 - 1.
        const Shape over = newRect(bar, width, barHeight).at(width / 2 - 1, 0).filled(overColor);
        tween::to(over,
                  {.time = pulseMs, .alpha = pulseAlpha, .easing = Easing::ContinuousLoop, .iterations = forever});
    }
    return bar;
}

} // namespace torva::old
