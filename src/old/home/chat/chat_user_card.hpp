#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

/// The card of a message's author: name, secretary, level, last login, power and union; the block, and the
/// application to the author's union.
namespace torva::old::home {

/// Asks for the card of that player; the blocker, which the board put up, goes when the reply comes.
void openUserCard(Group board, const Record& uid, Node blocker);
/// Takes away the card that stands over the board, and its union details.
void closeUserCard(Group board);

} // namespace torva::old::home
