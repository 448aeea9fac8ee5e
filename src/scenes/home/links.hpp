#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::home {

/// Follows the `link` of a banner or a popup entry, behind the level gates. `onLeave` runs when it leaves the scene.
void followServerLink(const Record& entry, const Action& onLeave = {});

} // namespace torva::home
