#pragma once

#include "platform/node.hpp"
#include "scenes/battle/rules/unit.hpp"

namespace torva::battle {

/// For developers: a unit's present stats, its resistances to abnormal states, and its skills.
Group openStatusWindow(const Unit& unit);

} // namespace torva::battle
