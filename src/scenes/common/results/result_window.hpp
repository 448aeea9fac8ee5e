#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva {

/// Shows how the commander and the team have grown by a battle's result. A tap closes it; then the affection rewards
/// are shown one by one, and `onEnd` runs. Of the result it files the commander's experience alone.
void makeResultWindow(Owner owner, const Record& result, Action onEnd = {});

} // namespace torva
