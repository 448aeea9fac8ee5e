#pragma once

#include "platform/display.hpp"
#include "scenes/common/dispatch/dispatch_rules.hpp"

namespace torva::town {

inline constexpr double missionRowWidth = 420;

/// One mission of the office's list around the group's origin, with its countdown running. That of a mission under
/// way takes no press.
Group newMissionRow(Group parent, const DispatchMission& mission, Action onChoose, Action onCollect);

/// The mission's conditions, what the team makes of them, its rewards and the start button.
void drawConditionPanel(Group panel, const DispatchMission& mission, const DispatchBonus& bonus, Action onStart);

} // namespace torva::town
