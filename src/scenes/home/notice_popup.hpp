#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::home {

/// Shows the day's notices, unless the player has dismissed them for today. `onDone` runs when the popup is closed or
/// stays away, but not when one of its links leaves the scene.
void popHomeWindow(Group sceneRoot, const std::vector<Record>& entries, Action onDone);

} // namespace torva::home
