#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva {

/// The older presentation of a draw: a door that is struck by lightning and opens. It removes the global menu, and
/// replaces a running one, whose callback then never runs. See door_hints.hpp for what is read of `result`.
void newGachaEffect(Owner owner, const Record& result = {}, Action onEnd = {});

} // namespace torva
