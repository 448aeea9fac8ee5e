/*
 * Places states on units as entries and plays out what those entries do at the end of a turn, on a
 * hit, at an HP limit or in place of a normal attack. placeState applies the refusal rules from
 * traitsOf and wardsOff and then adds the entry. The granting functions turn an entry's condition
 * fields into new buff definitions and give them to applyBuffs. As that can change the holder's
 * states, they gather the grants first and hand them out after the loop.
 */
#include "scenes/battle/rules/states.hpp"

#include "base/numbers.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/buffs.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/targeting.hpp"

#include <algorithm>

namespace torva::battle {
namespace {

constexpr double slowSpeedLoss = 10000;
constexpr double astrayPercent = 50;
constexpr double astrayHpShare = 0.05;
// The value of an on-hit state's condition that sends its buff to the unit being hit instead of
// the attacker.
constexpr double aimsAtUnitHit = 2;

// The placing rules of a state. The defaults describe a state that can be held once, shows no
// count and is kept out by no other.
struct Traits {
    bool stacks = false;
    bool showsCount = false;
    // The state hands out buffs of its own, for which placeState swaps its two icons.
    bool grants = false;
    std::optional<State> excludedBy;
};

// Exclusion has to be named on both sides, as for Confusion and Charm or Paralysis and Stone:
// whichever is there first keeps the other out.
constexpr Traits traitsOf(State state) {
    using enum State;
    switch (state) {
    case Poison:
    case Heal:
    case AbnormalPower:
    case HealValue:
    case DamageValue:
    case ClassPower: return {.stacks = true};
    case Hunter:
    case DodgeBuff:
    case SkillBuff: return {.stacks = true, .showsCount = true, .grants = true};
    case HpLimiter: return {.stacks = true, .grants = true};
    case Counter:
    case Guts:
    case AbnormalBarrier: return {.showsCount = true};
    case Confusion: return {.excludedBy = Charm};
    case Charm: return {.excludedBy = Confusion};
    case Paralysis: return {.excludedBy = Stone};
    case Stone: return {.showsCount = true, .excludedBy = Paralysis};
    default: return {};
    }
}

// Not a mere question: a barrier pays one count for each call, so call it once per attempt. The
// barrier comes first and is spent even when Stone or the resistance would have warded the state
// off.
bool wardsOff(Field& field, Unit& target, int abnormalCode) {
    if (target.has(State::AbnormalBarrier)) {
        spendCount(field, target, State::AbnormalBarrier);
        return true;
    }
    return target.has(State::Stone) || field.chance(target.abnormalResist.of(abnormalCode));
}

bool isHarmful(State state, const BuffDefinition& definition) {
    // HealValue is judged by its sign, since with a negative rate it works against its holder.
    // Zero counts as harmful too.
    if (state == State::HealValue) return definition.rate.value <= 0;
    return definition.type == BuffType::Abnormal || state == State::DamageValue;
}

/// Keeps the numbers of stacked entries from covering each other.
Point scatter(Field& field) {
    // One draw serves both axes, so the numbers spread along a diagonal.
    const double offset = 10 - field.random.between(1, 20);
    return {offset, offset};
}

// Here and below the entries are copied, because a change of HP or a grant may add or remove states.
void sufferFrom(Field& field, Unit& unit, State state, Step next) {
    const bool poison = state == State::Poison;
    // The effect plays once for all entries and carries the next step; the damage of each entry
    // follows at once without waiting for it.
    field.playEffect(unit, {poison ? "s_state_1" : "s_state_2", Effect::Kind::State}, std::move(next));
    for (const StateEntry& entry : std::vector(unit.entries(state))) {
        const double amount = wholeAmount(entry.definition.rate.value);
        // Credited in full to whoever placed the state, even if the victim has less HP left. The
        // placer must therefore outlive the entry.
        entry.placedBy->damageTotal += amount;
        hurt(field, unit, poison ? FloatingNumber{amount, poisonDigits, scatter(field)} : FloatingNumber{amount});
    }
}

void regenerate(Field& field, Unit& unit, Step next) {
    field.playEffect(unit, {"s_heal", Effect::Kind::State}, std::move(next));
    for (const StateEntry& entry : std::vector(unit.entries(State::Heal)))
        restore(field, unit, {healAmount(unit, entry.definition.rate), healDigits, scatter(field)});
}

/// The buff that a state hands out, at the state's own rate.
BuffDefinition offspringOf(const BuffDefinition& state, int type, int code, int turn) {
    // The holder acts as caster in handOut, so a target of Caster brings the buff to the holder,
    // and 100 percent keeps the grant from depending on luck.
    return {.type = BuffType{type},
            .code = code,
            .rate = state.rate,
            .turn = turn,
            .percent = 100,
            .target = BuffTarget::Caster,
            .icon = state.triggerIcon.empty() ? state.icon : state.triggerIcon,
            .info = state.info};
}

BuffDefinition grantOf(const BuffDefinition& state, int turn) {
    // The state keeps the type of the granted buff in conditionVal1 and its code in conditionVal2,
    // which is a double and so needs the floor.
    return offspringOf(state, state.conditionVal1, floorToInt(state.conditionVal2), turn);
}

BuffDefinition onHitBuffOf(const BuffDefinition& state) {
    // On-hit states use the fields differently from granting ones: code is the type of the buff,
    // conditionVal1 its code, conditionVal2 its percent and conditionVal3 its turns.
    BuffDefinition buff = offspringOf(state, state.code, state.conditionVal1, state.conditionVal3);
    buff.percent = state.conditionVal2;
    if (state.condition == aimsAtUnitHit) buff.target = BuffTarget::TargetList;
    // Stone needs a count in condition. The state's own condition already says whom the buff aims
    // at, so the count is taken from the rate.
    if (buff.type >= BuffType::Abnormal && stateOf(BuffType::Abnormal, buff.code) == State::Stone)
        buff.condition = state.rate.value;
    return buff;
}

void handOut(Field& field, Unit& holder, const BuffList& grants) {
    // Applied one at a time as a list of length one, with a single effect for the holder
    // afterwards. An empty list shows nothing.
    for (const BuffDefinition& granted : grants)
        applyBuffs(field, {&granted, 1}, {.caster = holder, .showEffects = false});
    if (!grants.empty()) field.playEffect(holder, {"s_buff"});
}

} // namespace

const StateEntry* placeState(Field& field, Unit& target, const BuffDefinition& definition, Unit& placer) {
    const auto state = stateOf(definition.type, definition.code);
    if (!state) return nullptr;
    // Only abnormal states can be warded off. This comes before the checks for duplicates and
    // exclusion, so an attempt that those would refuse still spends a barrier count.
    if (definition.type == BuffType::Abnormal && wardsOff(field, target, definition.code)) return nullptr;
    const Traits traits = traitsOf(*state);
    // A second Poison is added beside the first, while a second Paralysis is refused and leaves
    // the running one as it was.
    if (target.has(*state) && !traits.stacks) return nullptr;
    if (traits.excludedBy && target.has(*traits.excludedBy)) return nullptr;

    StateEntry entry{.definition = definition,
                     .placedBy = &placer,
                     .harmful = isHarmful(*state, definition),
                     .showCount = traits.showsCount || (state == State::Barrier && definition.condition > 0)};
    // Such a state shows its trigger's icon, and keeps its own for what it grants.
    if (traits.grants) std::swap(entry.definition.icon, entry.definition.triggerIcon);
    // Whoever removes the entry has to call this with -1, or the holder's numbers stay shifted.
    shiftForState(target, *state, 1);
    // The pointer leads into the vector of that state's entries and holds only until that vector
    // changes.
    return &target.entries(*state).emplace_back(std::move(entry));
}

void shiftForState(Unit& unit, State state, int sign) {
    // A speed of 300 becomes -9700, and the call with -1 brings back 300.
    if (state == State::Slow) unit.status[Stat::Speed] -= sign * slowSpeedLoss;
    if (state == State::DoubleAction) unit.attackCountMax += sign;
}

void actAtTurnEnd(Field& field, Unit& unit, State state, const Gathering& effects) {
    if (state == State::Poison || state == State::Blood) sufferFrom(field, unit, state, effects.part());
    // The damage of another state may already have felled the unit at this turn end, and the dead
    // do not regenerate.
    if (state == State::Heal && !unit.death) regenerate(field, unit, effects.part());
}

void grant(Field& field, Unit& holder, State state) {
    BuffList grants;
    for (StateEntry& entry : holder.entries(state)) {
        // The condition is the count of grants left: an entry with 2 gives twice and is then
        // passed over, but stays in place.
        if (entry.definition.condition <= 0) continue;
        --entry.definition.condition;
        grants.push_back(grantOf(entry.definition, entry.definition.turn));
    }
    handOut(field, holder, grants);
}

void grantAtHpLimits(Field& field, Unit& holder) {
    BuffList grants;
    for (StateEntry& entry : holder.entries(State::HpLimiter)) {
        // The condition is a share of maximum HP, rounded down: 0.25 of 1010 gives 252, so 253 HP
        // does not fire yet and 252 does. Each entry fires once.
        if (entry.fired || holder.hp() > std::floor(holder.status.maxHp * entry.definition.condition)) continue;
        // Marked before it is applied, since a granted heal leads back here.
        entry.fired = true;
        // A turn of -1 lets the granted buff last without running out.
        grants.push_back(grantOf(entry.definition, -1));
    }
    handOut(field, holder, grants);
}

void applyOnHitStates(Field& field, Unit& attacker, Unit& target) {
    for (const State state : {State::HitStatus, State::HitAbnormal}) {
        if (!attacker.has(state)) continue;
        // These states do not stack, so the first entry is the only one. The buff is built as a
        // value and does not depend on the entry while it is applied.
        const BuffDefinition buff = onHitBuffOf(attacker.entries(state).front().definition);
        const Units targets{&target};
        applyBuffs(field, {&buff, 1}, {.caster = attacker, .targetList = &targets});
    }
}

bool attackGoesAstray(Field& field, Unit& unit, const Step& next) {
    const bool confused = unit.has(State::Confusion);
    // The chance is drawn only for a unit with one of the two states, so other units use up no
    // random number.
    if ((!confused && !unit.has(State::Charm)) || !field.chance(astrayPercent)) return false;
    // A confused unit hits itself; a charmed one hits a single ally drawn by hate.
    const Units victims =
        confused ? Units{&unit} : selectTargets(field, field.alliesOf(unit), {.select = Select::ByHate});
    if (victims.empty()) return false;
    Unit& victim = *victims.front();
    field.playEffect(victim, {confused ? "s_state_5" : "s_state_9", Effect::Kind::State}, next);
    // Taken from the base maximum, so buffs on HP do not change it: a base of 1200 loses 60.
    hurt(field, victim, {wholeAmount(victim.baseStatus.maxHp * astrayHpShare)});
    return true;
}

} // namespace torva::battle
