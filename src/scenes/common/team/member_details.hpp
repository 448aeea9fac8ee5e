#pragma once

#include "platform/node.hpp"
#include "scenes/common/team/team_model.hpp"

namespace torva {

/// A member's name, level, statuses, skills, booster and auto-skill switch, on a strip of 370 units that begins at the
/// group's origin. The team must outlive it.
Group newMemberDetails(Group parent, TeamModel& team, int slot);

} // namespace torva
