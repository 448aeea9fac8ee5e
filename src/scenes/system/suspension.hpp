#pragma once

#include "platform/input.hpp"

namespace torva::system_views {

/// Covers the screen while the application is suspended, tells the server that the player has left, and starts over
/// after a long absence.
void handleSystemEvent(SystemEvent event);

} // namespace torva::system_views
