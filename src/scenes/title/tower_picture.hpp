#pragma once

#include "platform/node.hpp"

namespace torva::title {

/// Builds the tower with its turning rings around the group's origin, layer by layer, and calls back after the last.
void revealTowerPicture(Group group, Action onComplete);

} // namespace torva::title
