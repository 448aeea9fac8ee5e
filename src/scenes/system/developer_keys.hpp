#pragma once

#include "platform/input.hpp"

namespace torva::system_views {

/// The keys of a sandbox build in the simulator: dumps on F5 to F9, the overlays on F12, a minute of idle reward on F2
/// and the layout editor on Ctrl+E.
void handleDeveloperKey(const KeyEvent& event);

} // namespace torva::system_views
