#pragma once

#include "scenes/battle/rules/field.hpp"

/// How abnormal, special and on-hit states are placed, and what those do that act by themselves.
namespace torva::battle {

/// Places the state of an effective definition. Answers its entry, or null when it is refused.
const StateEntry* placeState(Field& field, Unit& target, const BuffDefinition& definition, Unit& placer);

/// Applies (1) or takes back (-1) what a state does to its holder's numbers.
void shiftForState(Unit& unit, State state, int sign);

/// Poison, burns and regeneration; other states do nothing here.
void actAtTurnEnd(Field& field, Unit& unit, State state, const Gathering& effects);

/// Each entry of a hunter, dodge or skill state that has a count left gives its holder its buff.
void grant(Field& field, Unit& holder, State state);
void grantAtHpLimits(Field& field, Unit& holder);

/// What the attacker's on-hit states do as an attack without a skill lands.
void applyOnHitStates(Field& field, Unit& attacker, Unit& target);

/// Whether confusion or charm turns a normal attack on the unit's own side. Only then is `next` run.
[[nodiscard]] bool attackGoesAstray(Field& field, Unit& unit, const Step& next);

} // namespace torva::battle
