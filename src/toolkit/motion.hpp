#pragma once

#include "platform/tween.hpp"

/// Endless decorative motions. Each starts from the object's state at the call and ends with the object.
namespace torva {

/// Where a motion leads; what is not given stays as it is.
struct Pose {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both scales.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

/// To the pose, a jump back, and again: `repeatMotion(ring, 36000, {.rotation = 360})`.
void repeatMotion(Node target, double time, const Pose& pose, std::string_view tag = {});
/// To the pose and back, each way taking the time: `repeatMotionB(arrow, 1000, {.y = arrow.y() + 3, .alpha = 0.5})`.
void repeatMotionB(Node target, double time, const Pose& pose, std::string_view tag = {});
/// Jumps from pose to pose, and after the last to the start.
void roopMotion(Node target, double time, std::vector<Pose> poses);
/// Swells by the factor and shrinks back.
void breathing(Node target, double time = 1000, double factor = 1.05);
/// As `breathing`, in jumps, and with another alpha while swollen.
void breathingB(Node target, double time = 1000, double factor = 1.05, double alpha = 1);

/// With false, the object's repeated motion stops at the end of its running leg.
void setTransFlag(Node target, bool goOn);
/// Stops the object's repeated motion where it stands.
void cancelRepeatMotion(Node target);

/// A whole turn in each period.
void repeateRotation(Node target, double period = 1500, Easing easing = Easing::InOutSine);

/// Pulses the exposure up to the peak and back, until the filter is taken off. On a group it pulses all it holds.
void flashing(Node target, double time = 600, double peak = 0.5);
/// That many pulses, or `forever`, of an exposure filter that the object already has.
void pulseExposure(Node target, double time, double peak, int count);
/// Stops the pulses and takes the filter off.
void flashingCancel(Node target);
/// Stops the pulses and leaves the filter on, at exposure 0.
void flashingReset(Node target);

} // namespace torva
