#pragma once

#include "scenes/battle/rules/field.hpp"

/// One attack or heal on one unit: its formula, and how it plays out. A null skill is a normal attack or a counter.
namespace torva::battle {

/// The chance in a hit, drawn afresh for each.
struct Luck {
    bool critical = false;
    int spread = 1000; ///< In thousandths, from 990 to 1010.
};

[[nodiscard]] double hitChance(const Unit& attacker, const Unit& target, const Skill* skill);
[[nodiscard]] double criticalChance(const Unit& attacker, const Unit& target, const Skill* skill);
/// Negative when resistances or barriers exceed the whole; the hit then heals.
[[nodiscard]] double damageOfHit(const Unit& attacker, const Unit& target, const Skill* skill, Luck luck);
[[nodiscard]] double amountHealed(const Unit& healer, const Unit& target, const Skill& skill, Luck luck);

using OnResolved = std::function<void(bool landed)>;

struct Attack {
    Unit& attacker;
    Unit& target;
    const Skill* skill = nullptr;
    bool notBuffEffect = false; ///< The hits use up neither sleep nor barriers.
};

/// Rolls for accuracy and deals a hit at each hit frame.
void damage(Field& field, const Attack& attack, OnResolved next);
void heal(Field& field, Unit& healer, Unit& target, const Skill& skill, OnResolved next);

} // namespace torva::battle
