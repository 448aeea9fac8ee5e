#pragma once

#include "platform/node.hpp"
#include "scenes/common/team/team_model.hpp"

namespace torva::team {

inline constexpr Color sidePanelInk = rgb(238, 207, 181);

/// The two pages of a member's details, of which one shows at a time.
struct MemberPages {
    Group statuses;
    Group skills;
};

/// The level at which the member stops for now; 0 for a rank that the masters lack.
[[nodiscard]] int levelCapOf(const Record& member);

/// Writes a member's details beside its portrait. The team must outlive them.
MemberPages addSidePanelDetails(Group row, TeamModel& team, int slot);

} // namespace torva::team
