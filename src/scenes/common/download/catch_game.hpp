#pragma once

#include "platform/node.hpp"

namespace torva {

/// The waiting screen's game, centred on the group's origin: a tap makes a little tank jump after bouncing items. It
/// runs until the group is removed.
Group makeCatchGame(Group parent);

} // namespace torva
