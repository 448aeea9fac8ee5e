#pragma once

#include "platform/node.hpp"

/// The gauges at the top of the stage. Each empties its group first.
namespace torva::search {

void drawBossGauge(Group gaugeGroup, std::string_view name, double hp, double maxHp);
/// A booster's liking, in ten segments.
void drawFairyGauge(Group gaugeGroup, double value, double max);

} // namespace torva::search
