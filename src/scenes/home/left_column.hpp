#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::home {

/// The buttons of the purchase bonus, the character shop and the running event, as far as they apply.
Group addLeftColumn(Group parent, const Record& event, Action onBonusClaimed);

} // namespace torva::home
