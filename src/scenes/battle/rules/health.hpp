#pragma once

#include "scenes/battle/rules/field.hpp"

/// A unit's HP and charge, its fall and its return.
namespace torva::battle {

/// Adds to the unit's HP, with all that follows from it. An intermediate hit, one that is not its attack's last, may
/// put the unit down but leaves the fall to the last.
void addHP(Field& field, Unit& unit, double amount, bool intermediate = false);

/// Shows the number and takes that much HP.
void hurt(Field& field, Unit& unit, const FloatingNumber& number);
/// Shows the number and gives that much HP.
void restore(Field& field, Unit& unit, const FloatingNumber& number);
/// What a heal of that rate gives the unit.
[[nodiscard]] double healAmount(const Unit& unit, Rate rate);

/// Sets the maximum HP from the buffs that the unit holds now, and adds `gain` to its HP. This never fells a unit.
void refitMaxHp(Field& field, Unit& unit, double gain);

/// Stands the unit up with that share of its HP, free of all that harms it.
void revive(Field& field, Unit& unit, double share, Step next = {});

/// Redraws the charge, and reserves a full skill unless the player holds it back.
void skillCharge(Field& field, Unit& unit);
/// Adds to every gauge that is not full.
void gainCharge(Field& field, Unit& unit, int amount);

} // namespace torva::battle
