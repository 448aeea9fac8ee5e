/*
 * Eases the share of time between two keys: a stepped curve holds at 0, a linear one passes the
 * share through, and a Bezier one is searched by halving.
 */
#include "platform/skeleton/curve.hpp"

namespace torva::skeletal {
namespace {

constexpr int bisections = 20;

double bezier(double first, double second, double t) {
    const double rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

} // namespace

double Curve::at(double share) const {
    if (kind != Kind::Bezier) return kind == Kind::Stepped ? 0 : share;
    double low = 0;
    double high = 1;
    // Needs x to rise with t.
    for (int round = 0; round < bisections; ++round) {
        const double middle = (low + high) / 2;
        (bezier(first.x, second.x, middle) < share ? low : high) = middle;
    }
    return bezier(first.y, second.y, low);
}

} // namespace torva::skeletal
