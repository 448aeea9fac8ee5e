/*
 * Shows a share either by stretching a shape or by moving the edge of a wipe effect. Both ways
 * pass their numbers through the same clamp, so callers may hand in raw values.
 */
#include "toolkit/gauge.hpp"

namespace torva {
namespace {

struct Bar {
    Shape fill;
};

} // namespace

// 30 of 20 gives 1 and -5 of 20 gives 0. A NaN share fails the comparison and also gives 0.
double gaugeShare(double now, double max) {
    if (max == 0) return now > 0 ? 1 : 0;
    const double share = now / max;
    return share > 0 ? std::min(share, 1.0) : 0;
}

Gauge Gauge::updateGauge(double now, double max, std::optional<Color> color) const {
    if (const auto* bar = attached<Bar>()) {
        const double share = gaugeShare(now, max);
        // An empty fill is hidden, and its scale stays just above zero.
        bar->fill.withScale(share > 0 ? share : 0.001, 1).shown(share > 0);
        if (color) bar->fill.setFill(*color);
    }
    return *this;
}

Gauge makeGauge(Group parent, double width, double height, Color back, Color fill) {
    const Gauge gauge(newGroup(parent).id());
    newRoundedRect(gauge, width, height, 1).filled(back);
    // Anchored at its left end, the fill shrinks towards the left when scaled.
    gauge.attach<Bar>().fill =
        newRoundedRect(gauge, width, height, 1).filled(fill).anchored(anchor::left).at(-width / 2, 0);
    return gauge;
}

double WipeGauge::progress() const {
    return effect().amount;
}

void WipeGauge::setProgress(double share) const {
    setEffectAmount(gaugeShare(share, 1));
}

Tween WipeGauge::animateTo(double share, Motion motion) const {
    motion.effect = gaugeShare(share, 1);
    return tween::to(*this, std::move(motion));
}

WipeGauge makeWipeGauge(Node bar, double share, Point direction, double smoothness) {
    return WipeGauge(bar.id()).withEffect(effect::linearWipe(gaugeShare(share, 1), direction, smoothness));
}

} // namespace torva
