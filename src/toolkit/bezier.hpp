#pragma once

#include "platform/tween.hpp"

/// Movement along a Bezier curve of any number of control points.
namespace torva {

/// A parameter outside 0 to 1 extrapolates.
[[nodiscard]] Point bezierCurvePos(std::vector<Point> points, double t);

struct CurveMotion {
    double time = 500;
    double start = 0;
    double end = 1;
    double gap = 0; ///< How far along the curve each of several objects is ahead of the one before.
    Easing easing = Easing::Linear;
    Action onComplete;
};

void bezierCurveTransition(Node target, const std::vector<Point>& points, const CurveMotion& motion);
void bezierCurveTransition(const std::vector<Node>& targets, const std::vector<Point>& points,
                           const CurveMotion& motion);
/// The parameter at which a transition last placed the object.
[[nodiscard]] double curveTime(Node target);

} // namespace torva
