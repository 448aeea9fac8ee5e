/*
 * Applies changes to a unit's HP and charge and carries out what follows. `addHP` is the way in
 * for damage and heals: it changes the HP, lets guts hold the unit up, marks death and, after the
 * last hit of an attack, plays the fall. Death and fall are separate flags, so that a unit can be
 * down while hits on it are still owed; `revive` clears both.
 */
#include "scenes/battle/rules/health.hpp"

#include "base/numbers.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/buffs.hpp"
#include "scenes/battle/rules/states.hpp"

#include <algorithm>

namespace torva::battle {
namespace {

constexpr double slowGaugeMs = 500;
constexpr double quickGaugeMs = 200;

// The maximum is raised first, because clamp needs its upper bound to be no less than 1.
void setStandingHp(Unit& unit, double hp) {
    unit.status.maxHp = std::max(unit.status.maxHp, 1.0);
    unit.status[Stat::Hp] = std::clamp(wholeAmount(hp), 1.0, unit.status.maxHp);
}

void holdOnByGuts(Field& field, Unit& unit, bool intermediate) {
    const Rate rate = unit.entries(State::Guts).front().definition.rate;
    field.playEffect(unit, {"s_buff"});
    setStandingHp(unit, rate.of(unit.baseStatus.maxHp));
    // An intermediate hit leaves the count alone, so guts can hold through a whole volley and is
    // spent only if the last hit also brings HP to 0.
    if (!intermediate) spendCount(field, unit, State::Guts);
}

void changeHp(Field& field, Unit& unit, double amount, bool intermediate) {
    unit.status[Stat::Hp] = std::max(std::min(unit.hp() + amount, unit.status.maxHp), 0.0);
    // Guts acts before the gauge is drawn and before death is marked, so a unit it saves is never
    // shown at 0.
    if (unit.hp() == 0 && unit.has(State::Guts)) holdOnByGuts(field, unit, intermediate);
    field.presenter().showHp(unit, slowGaugeMs);
    grantAtHpLimits(field, unit);
    if (unit.hp() == 0) unit.death = true;
}

void fall(Field& field, Unit& unit) {
    // Set first, so that HP changes during the fall cannot start another one.
    unit.fallen = true;
    field.presenter().playFall(unit);
    if (unit.side == Side::Player) field.speak(unit, Voice::Unable);
    for (Unit* foe : field.foesOf(unit))
        if (!foe->death) grant(field, *foe, State::Hunter);

    // Taken off first: a last wish may revive its holder, who may then fall again.
    const BuffList lastWishes = unit.triggered(Trigger::Death);
    if (lastWishes.empty()) return;
    unit.dropTriggers(Trigger::Death);
    for (const BuffDefinition& wish : lastWishes)
        if (wish.triggerVal <= 0) triggerBuffPlay(field, unit, wish);
    field.presenter().showBuff(unit);
}

} // namespace

void addHP(Field& field, Unit& unit, double amount, bool intermediate) {
    if (unit.side == Side::Enemy) {
        // Counted before the amount is zeroed below, and without regard to the enemy's maximum HP.
        if (amount > 0) field.enemyHealTotal += amount;
        if (field.setup.info().endlessEnemies) amount = 0;
    }
    if (!unit.death) changeHp(field, unit, amount, intermediate);
    // Tested even if the unit was already dead: when the first of three hits kills, the other two
    // change no HP, and the third starts the fall.
    if (unit.death && !unit.fallen && !intermediate) fall(field, unit);
}

void hurt(Field& field, Unit& unit, const FloatingNumber& number) {
    field.presenter().showNumber(unit, number);
    addHP(field, unit, -number.value);
}

void restore(Field& field, Unit& unit, const FloatingNumber& number) {
    field.presenter().showNumber(unit, number);
    addHP(field, unit, number.value);
}

double healAmount(const Unit& unit, Rate rate) {
    return wholeAmount(rate.of(unit.baseStatus.maxHp) * (1 + unit.rateSum(State::HealValue)));
}

// `gain` may be negative, but a living unit keeps at least 1 HP. A dead one gets its new maximum
// and stays at its HP.
void refitMaxHp(Field& field, Unit& unit, double gain) {
    // Summed afresh, so that the floor of 1 leaves no trace once the buffs have gone.
    unit.status.maxHp = unit.baseStatus.maxHp;
    for (const BuffRecord& buff : unit.buffs)
        if (changesMaxHp(buff.definition)) unit.status.maxHp += buff.value;
    unit.status.maxHp = std::max(unit.status.maxHp, 1.0);
    if (!unit.death) setStandingHp(unit, unit.hp() + gain);
    field.presenter().showHp(unit, quickGaugeMs);
}

void revive(Field& field, Unit& unit, double share, Step next) {
    unit.death = unit.fallen = false;
    // Rounded up: half of 101 gives 51.
    setStandingHp(unit, std::ceil(unit.status.maxHp * share));
    debuffCancel(field, unit);
    abnormalCancel(unit);
    field.presenter().showBuff(unit);
    field.presenter().showHp(unit, quickGaugeMs);
    field.presenter().playRevival(unit, field.then(std::move(next)));
}

void skillCharge(Field& field, Unit& unit) {
    if (unit.skillActive() && (unit.skillAuto || unit.side == Side::Enemy)) unit.skillReserve = true;
    field.presenter().showCharge(unit);
}

void gainCharge(Field& field, Unit& unit, int amount) {
    // Full skills are passed over, so a negative amount drains only those still charging. The sum
    // is taken as a double to avoid integer overflow, then held between 0 and `chargeTime`.
    for (Skill& skill : unit.activeSkills)
        if (!skill.ready())
            skill.chargeCount = std::min(std::max(floorToInt(1.0 * skill.chargeCount + amount), 0), skill.chargeTime);
    skillCharge(field, unit);
}

} // namespace torva::battle
