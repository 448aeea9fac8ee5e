/*
 * Evaluates Bezier curves by repeated interpolation and drives one or more nodes along them with a
 * single tweened parameter, which is noted on each node for later reading.
 */
#include "toolkit/bezier.hpp"

namespace torva {
namespace {

struct OnCurve {
    double time = 0;
};

} // namespace

Point bezierCurvePos(std::vector<Point> points, double t) {
    // Each pass blends neighbours and drops the last point. At t = 0.5, (0,0), (10,0), (10,10)
    // become (5,0), (10,5) and then (7.5,2.5).
    for (; points.size() > 1; points.pop_back())
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = points[i] * (1 - t) + points[i + 1] * t;
    return points.empty() ? Point{} : points.front();
}

void bezierCurveTransition(Node target, const std::vector<Point>& points, const CurveMotion& motion) {
    bezierCurveTransition(std::vector{target}, points, motion);
}

void bezierCurveTransition(const std::vector<Node>& targets, const std::vector<Point>& points,
                           const CurveMotion& motion) {
    // Nothing is started here, so `onComplete` does not run either.
    if (targets.empty()) return;
    for (const Node target : targets)
        if (!target.attached<OnCurve>()) target.attach<OnCurve>();
    // With a gap of 0.1, three targets at t = 0.2 stand at 0.2, 0.3 and 0.4.
    const auto place = [targets, points, gap = motion.gap](double t) {
        for (const Node target : targets) {
            target.setPosition(bezierCurvePos(points, t));
            if (auto* onCurve = target.attached<OnCurve>()) onCurve->time = t;
            t += gap;
        }
    };
    // One of several may be removed on the way without stopping the others.
    const Node owner = targets.size() == 1 ? targets.front() : Node(targets.front().parent());
    tween::value(owner, motion.start, motion.end,
                 {.time = motion.time, .easing = motion.easing, .onComplete = motion.onComplete}, place);
}

double curveTime(Node target) {
    const auto* onCurve = target.attached<OnCurve>();
    return onCurve ? onCurve->time : 0;
}

} // namespace torva
