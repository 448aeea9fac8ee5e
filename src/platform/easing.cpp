/*
 * Turns a share of time into a share of motion. A table holds one "in" function for each family,
 * and `ease` mirrors it to get the other two forms. `ease` and `easingNamed` split a curve's index
 * into family and form alike, so the table, `forms` and the enumerators must keep the same order.
 */
#include "platform/easing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace torva {
namespace {

using std::numbers::pi;

// Four parabolas that meet at height 1. As 2.75 squared is 7.5625, an arc is (2.75t - middle)
// squared plus its floor: at t = 1/2.75 the second gives 0.25 + 0.75 = 1, just where the first
// ends.
double bounceOut(double t) {
    const auto arc = [t](double middle, double floor) { return 7.5625 * std::pow(t - middle / 2.75, 2) + floor; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

/// A family is given by its "in" curve; "out" and "in-out" are that curve mirrored.
struct Family {
    std::string_view name;
    double (*in)(double);
};

constexpr std::array families{
    Family{"Sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    Family{"Quad", [](double t) { return t * t; }},
    Family{"Cubic", [](double t) { return t * t * t; }},
    Family{"Quart", [](double t) { return t * t * t * t; }},
    Family{"Quint", [](double t) { return t * t * t * t * t; }},
    Family{"Expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    Family{"Circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"Back", [](double t) { return t * t * (2.70158 * t - 1.70158); }},
    Family{"Elastic", [](double t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075) * 2 * pi / 0.3); }},
    Family{"Bounce", [](double t) { return 1 - bounceOut(1 - t); }},
};
constexpr std::array<std::string_view, 3> forms{"in", "out", "inOut"};
constexpr auto firstCurve = static_cast<std::size_t>(Easing::InSine);
constexpr std::size_t curveCount = families.size() * forms.size();
// Checks the count alone, 1 + 10 * 3 = 31; a family in the wrong place would still compile.
static_assert(firstCurve + curveCount == static_cast<std::size_t>(Easing::ContinuousLoop));

} // namespace

double ease(Easing easing, double t) {
    // NaN fails the comparison and becomes 0, as a negative time does.
    t = t > 0 ? std::min(t, 1.0) : 0;
    if (easing == Easing::ContinuousLoop) return 1 - std::abs(2 * t - 1);
    // The ends are returned exactly because a formula may miss them: Expo gives 1/1024 at 0.
    if (easing == Easing::Linear || t == 0 || t == 1) return t;

    // InOutQuad is 6, so `curve` is 5: 5 / 3 picks family 1, Quad, and 5 % 3 picks form 2.
    const std::size_t curve = static_cast<std::size_t>(easing) - firstCurve;
    const auto in = families[curve / forms.size()].in;
    switch (curve % forms.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Two half-size copies meet at 0.5; Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    default: return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Easing> easingNamed(std::string_view name) {
    if (name == "linear") return Easing::Linear;
    if (name == "continuousLoop") return Easing::ContinuousLoop;
    for (std::size_t curve = 0; curve < curveCount; ++curve) {
        if (name == std::string(forms[curve % forms.size()]).append(families[curve / forms.size()].name))
            return static_cast<Easing>(firstCurve + curve);
    }
    return std::nullopt;
}

} // namespace torva
