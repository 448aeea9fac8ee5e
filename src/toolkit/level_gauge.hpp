#pragma once

#include "platform/display.hpp"

namespace torva {

struct LevelGaugeStyle {
    double width = 100;
    double height = 12;
    std::string style = "1";
    std::string maxText = "最大Lvです";
    bool textShown = true;
};

struct LevelGaugeRun {
    std::optional<double> max; ///< -1 or less: the top level has been reached.
    std::optional<int> steps;
    bool levelUpEffect = true;
    Action onDone;
};

/// The earlier generation's experience gauge, which counts up and starts again from 0 when it is full.
class LevelGauge : public Chainable<LevelGauge, Group> {
public:
    using Chainable::Chainable;

    void upDate(double target, LevelGaugeRun run = {}) const;
    /// The sum of all steps so far.
    [[nodiscard]] double getSum() const;
    [[nodiscard]] double getNow() const;
};

LevelGauge makeGage(Group parent, double now, double max, const LevelGaugeStyle& style = {});

} // namespace torva
