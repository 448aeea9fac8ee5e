#pragma once

#include "scenes/battle/rules/field.hpp"

/// Turns buff definitions into changes on units.
namespace torva::battle {

struct BuffContext {
    Unit& caster;
    int level = 1;
    const Units* targetList = nullptr; ///< The targets of the skill or attack that carries the list.
    bool showEffects = true;
};

/// Applies the definitions in order, up to and including the first that is stored as a trigger or finds no target.
/// `next` runs once, after the effects if any are shown.
void applyBuffs(Field& field, std::span<const BuffDefinition> definitions, const BuffContext& context, Step next = {});

/// Fires a definition that the unit had stored.
void triggerBuffPlay(Field& field, Unit& holder, const BuffDefinition& definition, Step next = {});

/// Applies all that the unit's passive skills, booster, equipment, items and materials give, without effects.
void passiveSkill(Field& field, Unit& unit);

/// Plays the effects that the unit is marked for, and clears its marks.
void flashMarks(Field& field, Unit& unit, const Gathering& effects);

[[nodiscard]] bool changesMaxHp(const BuffDefinition& definition);
/// Adds to the stat or resistance that the definition names.
void shiftValue(Unit& unit, const BuffDefinition& definition, double amount);

} // namespace torva::battle
