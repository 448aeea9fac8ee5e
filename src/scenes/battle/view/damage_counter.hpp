#pragma once

#include "platform/node.hpp"
#include "scenes/battle/rules/battle.hpp"

namespace torva::battle {

/// The running sum of the damage that the team has dealt, beside a raid boss whose HP never falls.
Group newDamageCounter(Group parent, const Battle& battle);

} // namespace torva::battle
