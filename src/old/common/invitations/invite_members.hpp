#pragma once

#include "old/common/invitations/invite_view.hpp"

/// The members view of the invite window: the invited members, the invitation mail of each kind, and the removal of a
/// member who has stayed away.
namespace torva::old {

/// Asks for the members and shows them in the invite window's sub-view.
void openInviteMembers(InviteGroups& groups);

} // namespace torva::old
