#pragma once

#include "platform/owner.hpp"

namespace torva::menu {

/// The volumes. Closing reports the display preferences; nothing here changes them, so `changedOption` is false.
void makeOptionScene(std::function<void(bool changedOption)> onClose = {});

} // namespace torva::menu
