#pragma once

#include "platform/node.hpp"

/// The earlier window for inviting friends at "invite.php": the player's code (a tap copies it), what remains to
/// invite, the automatic acceptance, the invite rewards and the invited members.
namespace torva::old {

/// The window's groups on the scene's message layer, bottom to top. A sub-view (the rewards, the members) lies in
/// `ubase`, `list` and `mask`; confirmations in `confirm`.
struct InviteGroups {
    Group base, ubase, list, mask, confirm;
};

void makeInviteView();

/// Closes the open sub-view and leaves the main view.
void closeInviteSubView(InviteGroups& groups);
/// The sub-view's frame in `ubase`: a backdrop, a window of 300 by 350 and its close button.
void addInviteSubFrame(InviteGroups& groups);
/// Puts the rows of `list` in their scroll view, with that many rows.
void scrollInviteRows(InviteGroups& groups, std::size_t rows);

} // namespace torva::old
