#pragma once

#include "scenes/battle/rules/field.hpp"

/// What a unit does when its moment comes.
namespace torva::battle {

/// Uses the reserved skill, makes a normal attack, or loses the action to a state. `next` runs when all is over,
/// counters included.
void act(Field& field, Unit& actor, Step next);

} // namespace torva::battle
