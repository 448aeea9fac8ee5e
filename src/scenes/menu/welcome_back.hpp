#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::menu {

/// The favourite character's greeting, with the reward's `min`, `team` and `getItemas`. It stands above every layer,
/// in place of an earlier one, until the player closes it.
void newHoutiEffect(const Record& reward, Action onEnd = {});

} // namespace torva::menu
