#pragma once

#include "platform/node.hpp"

namespace torva::menu {

/// Lists the gifts that wait for the player. The badge is hidden once there are none.
void presentWindow(Node badge);

} // namespace torva::menu
