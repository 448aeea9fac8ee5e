#pragma once

#include "scenes/battle/rules/field.hpp"

/// How buffs, states and triggers end: by a cancel, by their turns or by their counts. No cancel lifts what is locked.
namespace torva::battle {

/// Lifts beneficial buffs and states.
void buffCancel(Field& field, Unit& unit);
/// Lifts harmful buffs and harmful special states, but no abnormal state.
void debuffCancel(Field& field, Unit& unit);
/// Lifts every harmful state.
void abnormalCancel(Unit& unit);

/// Uses up one of the counts of a state, if the unit holds it. The state ends with the last.
void spendCount(Field& field, Unit& unit, State state);

/// The end of a turn for one unit: poison, burns and regeneration act, and every duration drops by one.
void countDown(Field& field, Unit& unit, const Gathering& effects);

} // namespace torva::battle
