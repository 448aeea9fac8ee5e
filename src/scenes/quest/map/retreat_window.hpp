#pragma once

#include "platform/owner.hpp"
#include "scenes/quest/rules/run.hpp"

namespace torva::quest {

/// Shows what the run has gathered, and ends it for the quest hub on request. `onStay` runs when it is closed instead.
void openRetreatWindow(const Run& run, Action onStay);

} // namespace torva::quest
