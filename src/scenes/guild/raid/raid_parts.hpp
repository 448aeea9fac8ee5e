#pragma once

#include "scenes/common/team/team_picker.hpp"
#include "scenes/guild/guild_scene.hpp"

/// What the two raid screens have in common.
namespace torva::guild {

/// Takes the place of the page that stands: the background, partly veiled by that wipe, and the back button.
[[nodiscard]] Group beginRaidPage(GuildScene& scene, View view, const Effect& wipe);

/// Behind all that the page holds, placed by an `info_pos`.
Image addBoss(Group page, const Record& imageNo, const Record& place);
/// The button that lifts the boss over the blurred page, beside its description.
Image newBossInfoButton(Group page, Image boss, const Record& info);

struct RaidButton {
    Group group;
    Image face;
};
/// The face, with the attempts that are left beside it.
RaidButton newRaidButton(Group page, std::string_view face, const Record& attempts);

/// A label, a coin and its amount, starting at the group's origin.
Group newRewardLine(Group parent, std::string_view label, int coinNo, const Record& amount);

/// Opens the team picker, whose button starts the battle.
void pickTeamAndFight(TeamType team, std::string battleType, const Record& gid);

} // namespace torva::guild
