#pragma once

#include "platform/owner.hpp"

namespace torva::team {

/// The list of the player's characters, from which one is enhanced or its profile read.
void charaSelectMenu(Action onClosed = {});

} // namespace torva::team
