#pragma once

#include "scenes/guild/rules/guild_settings.hpp"
#include "scenes/guild/rules/guild_state.hpp"
#include "toolkit/layout.hpp"

/// What the guild's home is made of.
namespace torva::guild {

/// The part of the home that the tabs draw into, 305 by 210 units around its origin.
struct TabArea {
    GuildState& state;
    Layout layout;
    Group content;

    /// Removes the tab that stands and gives the next one's group. Only the basic information has the plates behind it.
    [[nodiscard]] Group begin(bool plates = false) const;
};

void showInfoTab(const TabArea& area);
void showMemberTab(const TabArea& area);
/// Hides the badge when nobody is waiting.
void showApplicationTab(const TabArea& area, Node badge);
void showRankingTab(const TabArea& area);

/// The notice, the log and the comment, which the button turns through.
void addNoticeBoard(Group board, Node changeButton, GuildState& state);

/// Shows the changes at once and sends them. When they are refused, the former values return and are shown again.
void guildEdit(const GuildState& state, const GuildSettings& changes, Action redraw);

} // namespace torva::guild
