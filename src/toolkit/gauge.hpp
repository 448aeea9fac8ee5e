#pragma once

#include "platform/tween.hpp"
#include "toolkit/image.hpp"

/// Bars that show a share.
namespace torva {

/// now / max, held within 0 and 1. Something of nothing is full; nothing of nothing is empty.
[[nodiscard]] double gaugeShare(double now, double max);

/// A plain bar centred on its origin; full at first.
class Gauge : public Chainable<Gauge, Group> {
public:
    using Chainable::Chainable;

    Gauge updateGauge(double now, double max, std::optional<Color> color = {}) const;
};

Gauge makeGauge(Group parent, double width, double height, Color back, Color fill);

namespace wipe {
inline constexpr Point fromLeft{1, 0};
inline constexpr Point fromRight{-1, 0};
inline constexpr Point fromTop{0, 1};
inline constexpr Point fromBottom{0, -1};
} // namespace wipe

/// An image or a shape of which a linear wipe shows a share.
class WipeGauge : public Chainable<WipeGauge> {
public:
    using Chainable::Chainable;

    [[nodiscard]] double progress() const;
    void setProgress(double share) const;
    /// Runs to the share by the motion's timing: `hp.animateTo(0.4, {.time = 200})`.
    Tween animateTo(double share, Motion motion = {}) const;
};

/// Turns the bar into a gauge: `makeWipeGauge(layout.image("expMain"), gaugeShare(exp, nextExp))`.
WipeGauge makeWipeGauge(Node bar, double share, Point direction = wipe::fromLeft, double smoothness = 0.01);

} // namespace torva
