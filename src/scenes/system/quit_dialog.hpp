#pragma once

#include "platform/input.hpp"

namespace torva::system_views {

/// Asks whether to quit when the back key is released, unless a window of the live game stands over the screen. Gives
/// whether the key was its own.
bool handleQuitKey(const KeyEvent& event);

} // namespace torva::system_views
