#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::team {

/// The window that feeds materials to a booster of `USER_DATA`. It closes by its back button or after a new level.
void equipSpEnhance(const Record& booster, Action onClose = {});

} // namespace torva::team
