#pragma once

#include "platform/node.hpp"

#include <cstddef>
#include <functional>
#include <string_view>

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
/// A sub-view's list: `addRow(i, y)` for each of `count` rows, one under another, or the words `none` where there are
/// none, and the scroll view over them.
void fillInviteRows(InviteGroups& groups, std::size_t count, std::string_view none,
                    const std::function<void(std::size_t, double)>& addRow);

} // namespace torva::old
