/*
 * Carries out a list of buff definitions for one caster. Each definition is first scaled to the
 * caster's level, then either stored as a trigger or rolled and delivered to its targets. Lasting
 * results leave marks on the units, and at the end of the list these marks are flashed and cleared
 * before the continuation runs. Instant and cancelling definitions play effects of their own and
 * switch that final flash off for the whole list.
 */
#include "scenes/battle/rules/buffs.hpp"

#include "base/numbers.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/states.hpp"
#include "scenes/battle/rules/targeting.hpp"

namespace torva::battle {
namespace {

// Rates scale the base value, never the current one, so repeated buffs add up without compounding:
// a fifth of a base of 100 adds 20 each time. A code outside the table gives nothing, and
// `addRecord` then drops the definition.
std::optional<double> baseValueOf(const Unit& unit, const BuffDefinition& definition) {
    const auto read = [code = definition.code](const auto& table) {
        return table.has(code) ? std::optional(table.of(code)) : std::nullopt;
    };
    if (definition.type == BuffType::Status) return read(unit.baseStatus);
    return definition.type == BuffType::ElementResist ? read(unit.baseElementResist) : read(unit.baseAbnormalResist);
}

void mark(Unit& unit, bool harmful) {
    (harmful ? unit.marks.debuffEffect : unit.marks.buffEffect) = true;
    ++unit.marks.buffCount;
}

// Limits are inclusive, and the sides are absolute: `CharaNumUp` counts the players even when an
// enemy casts.
bool headCountAllows(const Field& field, const BuffDefinition& definition) {
    const int players = countStanding(field.players);
    const int enemies = countStanding(field.enemies);
    switch (definition.trigger) {
    case Trigger::CharaNumUp: return players >= definition.triggerVal;
    case Trigger::CharaNumDown: return players <= definition.triggerVal;
    case Trigger::EnemyNumUp: return enemies >= definition.triggerVal;
    case Trigger::EnemyNumDown: return enemies <= definition.triggerVal;
    case Trigger::AllNumUp: return players + enemies >= definition.triggerVal;
    case Trigger::AllNumDown: return players + enemies <= definition.triggerVal;
    default: return true;
    }
}

/// One call of `applyBuffs`.
class Application {
public:
    Application(Field& field, const BuffContext& context)
        : field_(field), context_(context), showEffects_(context.showEffects) {}

    /// False when the list ends at this definition.
    bool apply(const BuffDefinition& definition) {
        const Units targets = targetsOf(definition);
        // Relies on the enumerator order: `Delay` and all after it are moments to store for, those
        // before it are conditions to test now.
        if (definition.trigger >= Trigger::Delay) {
            store(definition, targets);
            return false;
        }
        // An unmet head count ends the list just as a lack of targets does. A failed roll below
        // only skips that target.
        if (targets.empty() || !headCountAllows(field_, definition)) return false;
        for (Unit* target : targets) {
            if (takesHold(definition, *target)) deliver(definition, *target);
            field_.presenter().showBuff(*target);
        }
        return true;
    }

    /// Goes on once effects have played for as many results as this list gave. Marks left by a list that ended early
    /// count too, so that may be before the last effect ends.
    void finish(Step next) {
        const bool waits = showEffects_ && results_ > 0 && next;
        // Shared with the callbacks because effects can outlast both this call and the
        // `Application`.
        const auto owed = waits ? std::make_shared<Owed>(Owed{results_, next}) : nullptr;
        // Pays whatever is still owed once all effects are over, so `next` runs even if a unit
        // that got a result no longer stands and is not flashed.
        const Gathering all(waits ? Step([owed] { owed->pay(owed->results); }) : nullptr);
        for (Unit* unit : field_.standing()) {
            if (showEffects_ && unit->marks.buffCount > 0) {
                // The count is copied here because `flashMarks` clears the marks. With 2 results
                // owed, a unit carrying 3 marks settles the debt alone when its effects end.
                const Gathering own([owed, count = unit->marks.buffCount, arrive = all.part()] {
                    if (owed) owed->pay(count);
                    arrive();
                });
                flashMarks(field_, *unit, own);
                own.close();
            }
            unit->marks = {};
        }
        all.close();
        if (!waits && next) next();
    }

private:
    struct Owed {
        int results;
        Step next;

        void pay(int count) {
            results -= count;
            // Emptying `next` before the call keeps it to a single run, though later effects still
            // call `pay`.
            if (results <= 0 && next) std::exchange(next, nullptr)();
        }
    };

    // Used both to pick targets and, in `takesHold`, to check them, so the two agree on whether
    // fallen units are wanted.
    bool selectsFallen(const BuffDefinition& definition) const {
        const bool given = definition.target == BuffTarget::Caster || usesTargetList(definition);
        return !given && definition.type == BuffType::Instant && Instant{definition.code} == Instant::Revive;
    }

    // Without a list in the context, a `TargetList` definition falls through to a selection among
    // the caster's foes.
    bool usesTargetList(const BuffDefinition& definition) const {
        return definition.target == BuffTarget::TargetList && context_.targetList;
    }

    Units targetsOf(const BuffDefinition& definition) {
        Unit& caster = context_.caster;
        if (definition.target == BuffTarget::Caster) return {&caster};
        if (usesTargetList(definition)) return *context_.targetList;
        const Units& side = definition.target == BuffTarget::OwnSide ? field_.alliesOf(caster) : field_.foesOf(caster);
        return selectTargets(field_, side, definition.targeting, {.amongFallen = selectsFallen(definition)});
    }

    // A delayed buff is copied to each target and redirected to `Caster`, because its holder acts
    // as the caster when it fires. Other triggers stay with the caster and keep their target.
    void store(BuffDefinition definition, const Units& targets) {
        const bool delayed = definition.trigger == Trigger::Delay;
        if (delayed) definition.target = BuffTarget::Caster;
        for (Unit* holder : delayed ? targets : Units{&context_.caster}) {
            holder->triggerBuffs.push_back(definition);
            field_.presenter().showBuff(*holder);
        }
    }

    // Resistance is rolled only against lowered stats, and before the definition's own chance.
    // With odds of 30 in 100 to resist and 50 in 100 to apply, 35 in 100 land.
    bool takesHold(const BuffDefinition& definition, const Unit& target) {
        const bool lowersStat = definition.type == BuffType::Status && definition.rate.value < 0;
        if (lowersStat && field_.chance(target.debuffResist.of(definition.code))) return false;
        return target.death == selectsFallen(definition) && field_.chance(definition.percent);
    }

    void deliver(const BuffDefinition& definition, Unit& target) {
        switch (definition.type) {
        case BuffType::Status:
        case BuffType::ElementResist:
        case BuffType::AbnormalResist: return addRecord(definition, target);
        case BuffType::Abnormal:
        case BuffType::Special:
        case BuffType::OnHit: return addState(definition, target);
        case BuffType::Instant: return actAtOnce(definition, target);
        case BuffType::Cancel: return cancel(Cancel{definition.code}, target);
        }
    }

    void addRecord(const BuffDefinition& definition, Unit& target) {
        const auto base = baseValueOf(target, definition);
        if (!base) return;
        const double exact = definition.rate.of(*base);
        // Maximum HP moves in whole points. A non-finite amount is not stored raw either, since
        // adding infinity and later subtracting it would leave NaN in the stat.
        const double value = changesMaxHp(definition) || !std::isfinite(exact) ? wholeAmount(exact) : exact;
        // Recorded before the refit, so that the unit's buffs already include this one.
        target.buffs.push_back({definition, value});
        if (changesMaxHp(definition))
            refitMaxHp(field_, target, value);
        else
            shiftValue(target, definition, value);
        mark(target, value < 0);
        ++results_;
    }

    // A state that was not placed leaves no mark and no result, so `finish` does not wait for it.
    void addState(const BuffDefinition& definition, Unit& target) {
        const StateEntry* entry = placeState(field_, target, definition, context_.caster);
        if (!entry) return;
        mark(target, entry->harmful);
        ++results_;
    }

    // After a stat buff followed by a heal, neither is flashed at the end and `next` runs without
    // waiting.
    void actAtOnce(const BuffDefinition& definition, Unit& target) {
        showEffects_ = false;
        switch (Instant{definition.code}) {
        case Instant::QuickHeal:
            field_.playEffect(target, {"s_heal"});
            return restore(field_, target,
                           {.value = healAmount(target, definition.rate), .digits = healDigits, .inUnitLayer = true});
        case Instant::Revive:
            field_.playEffect(target, {"s_revive"});
            return revive(field_, target, definition.rate.value);
        case Instant::Death: return hurt(field_, target, {target.hp()});
        case Instant::ChargeCount:
            field_.playEffect(target, {definition.rate.value < 0 ? "s_charge2" : "s_charge1"});
            // Rounds down, so 1.9 gives 1 and -0.5 gives -1.
            return gainCharge(field_, target, floorToInt(definition.rate.value));
        }
    }

    void cancel(Cancel kind, Unit& target) {
        showEffects_ = false;
        switch (kind) {
        case Cancel::Buffs: field_.playEffect(target, {"s_debuff1"}); return buffCancel(field_, target);
        case Cancel::Debuffs: field_.playEffect(target, {"s_debuff2"}); return debuffCancel(field_, target);
        case Cancel::Abnormals: field_.playEffect(target, {"s_debuff2"}); return abnormalCancel(target);
        }
    }

    Field& field_;
    const BuffContext& context_;
    bool showEffects_;
    int results_ = 0;
};

} // namespace

// If the second of three definitions is stored, the first stays applied, the third is never looked
// at and `next` runs at once. `finish` is skipped, so marks already set wait for a later flash.
void applyBuffs(Field& field, std::span<const BuffDefinition> definitions, const BuffContext& context, Step next) {
    Application application(field, context);
    for (const BuffDefinition& definition : definitions) {
        if (application.apply(definition.effective(context.level, context.caster.baseStatus))) continue;
        if (next) next();
        return;
    }
    application.finish(std::move(next));
}

// The definition must arrive with a trigger before `Delay`, or it would be stored again instead of
// acting.
void triggerBuffPlay(Field& field, Unit& holder, const BuffDefinition& definition, Step next) {
    applyBuffs(field, {&definition, 1}, {.caster = holder}, std::move(next));
}

// Each passive is a list of its own, so one that ends early does not hold back the rest.
void passiveSkill(Field& field, Unit& unit) {
    for (const PassiveSkill& passive : unit.passiveSkills)
        applyBuffs(field, passive.buffs, {.caster = unit, .level = passive.level, .showEffects = false});
}

void flashMarks(Field& field, Unit& unit, const Gathering& effects) {
    const BuffMarks marks = std::exchange(unit.marks, {});
    if (marks.buffEffect) field.playEffect(unit, {"s_buff"}, effects.part());
    if (marks.debuffEffect) field.playEffect(unit, {"s_debuff1"}, effects.part());
    field.presenter().showBuff(unit);
}

// The type must be checked too: code 1 means HP only for `Status`, and fire for `ElementResist`.
bool changesMaxHp(const BuffDefinition& definition) {
    return definition.type == BuffType::Status && Stat{definition.code} == Stat::Hp;
}

// Maximum HP must go through `refitMaxHp` instead. Removal passes the negated value; other types
// and unknown codes change nothing.
void shiftValue(Unit& unit, const BuffDefinition& definition, double amount) {
    if (definition.type == BuffType::Status) unit.status.add(definition.code, amount);
    if (definition.type == BuffType::ElementResist) unit.elementResist.add(definition.code, amount);
    if (definition.type == BuffType::AbnormalResist) unit.abnormalResist.add(definition.code, amount);
}

} // namespace torva::battle
