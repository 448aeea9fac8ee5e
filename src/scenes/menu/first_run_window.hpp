#pragma once

#include "platform/owner.hpp"

namespace torva::menu {

/// The settings recommended for this device. Its one button leads on to the opening story, the tutorial's download and
/// the home scene; `onDecide` runs before those, and hears whether any setting was pressed.
void makeOptionSceneTuto(std::function<void(bool changedOption)> onDecide = {});

} // namespace torva::menu
