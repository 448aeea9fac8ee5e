#pragma once

#include "platform/display.hpp"

/// The earlier home's profile card: the player's name and account number, the secretary, and the ways to rename,
/// to copy the number and to choose another secretary.
namespace torva::old::home {

/// Opens the card over the host, which stands at the screen's origin.
void nameChange(Group host);

} // namespace torva::old::home
