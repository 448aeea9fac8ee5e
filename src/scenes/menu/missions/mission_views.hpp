#pragma once

#include "platform/node.hpp"
#include "scenes/menu/rules/mission_rows.hpp"

/// The rows and the gauge of the mission tabs, each drawn around its group's origin.
namespace torva::menu {

/// From the screen's centre. The tutorial's pointer has its hole there.
inline constexpr double missionRowX = -30;
inline constexpr double firstMissionRowY = -75;
/// A row's button, from the row's centre.
inline constexpr Point missionRowButton{160, 8};

void drawCumulativeRow(Group group, const MissionRow& row, Action onPress);
void drawPeriodicRow(Group group, const MissionRow& row, Action onPress);
void drawMissionGauge(Group group, const MissionSheet& sheet);

} // namespace torva::menu
