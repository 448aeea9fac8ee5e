#pragma once

#include "platform/node.hpp"

namespace torva {

struct WrappingGaugeRun {
    double time = 1000;  ///< Of each pass.
    int wraps = 0;       ///< How often the gauge fills and starts again from empty.
    double progress = 0; ///< Where it comes to rest, from 0 to 1.
    Action onEnd;
    Action onWrap;
    std::string tag = "gaugeUpdate";
};

/// Animates a bar that carries a linear wipe, such as one of `makeWipeGauge`. Removing the bar ends the run quietly.
void gaugeUpdate(Node gauge, WrappingGaugeRun run);

} // namespace torva
