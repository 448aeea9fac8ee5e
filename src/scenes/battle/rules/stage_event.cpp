/*
 * Carries out a stage event by its kind: it places buffs, takes HP straight from the chosen
 * victims, or runs an attack by a made-up attacker. applyStageEvent wraps the next step in a
 * Gathering, the helpers take a part of it for each effect they start, and closing it at the end
 * says that no more parts will follow.
 */
#include "scenes/battle/rules/stage_event.hpp"

#include "scenes/battle/rules/buffs.hpp"
#include "scenes/battle/rules/damage.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/targeting.hpp"

namespace torva::battle {
namespace {

/// The attacker that a stage makes up for itself.
struct Bombardment {
    Unit attacker;
    Skill skill{.hit = 100, .hitEffect = "effect_damage_1"};

    explicit Bombardment(const StageEvent& event) {
        attacker.magical = event.magical;
        attacker.status[Stat::Atk] = event.amount;
        attacker.status[Stat::Hit] = 1000;
    }
};

void stageEffectBuff(Field& field, const BuffList& buffs, const Gathering& effects) {
    // applyBuffs needs a caster and the stage has none, so the first standing unit lends itself.
    // With nobody standing there is nothing to do.
    const Units standing = field.standing();
    if (standing.empty() || buffs.empty()) return;
    applyBuffs(field, buffs, {.caster = *standing.front(), .showEffects = false});
    // Asked afresh, so that only units still standing after the buffs flash.
    for (Unit* unit : field.standing())
        flashMarks(field, *unit, effects);
}

Units victimsOf(Field& field, const StageEvent& event) {
    switch (event.victims) {
    case StageEvent::Victims::Players: return selectTargets(field, field.players, event.targeting);
    case StageEvent::Victims::Enemies: return selectTargets(field, field.enemies, event.targeting);
    case StageEvent::Victims::All: return selectTargets(field, field.all, event.targeting);
    }
    // Reached when the record held a victims code beyond All; the event then hits nobody.
    return {};
}

void drain(Field& field, const StageEvent& event, const Gathering& effects) {
    const bool fixed = event.kind == StageEvent::Kind::FixedDamage;
    for (Unit* victim : victimsOf(field, event)) {
        // For PercentDamage the amount is in percent of the current maximum HP: 15 on a maximum of
        // 2000 takes 300.
        hurt(field, *victim, {wholeAmount(fixed ? event.amount : victim->status.maxHp * event.amount * 0.01)});
        field.playEffect(*victim, {"b_atk2", Effect::Kind::Damage}, effects.part());
    }
}

void bombard(Field& field, const StageEvent& event, const Gathering& effects) {
    // Shared with each callback, because the attack holds on to the attacker and the skill and may
    // end after this function has returned.
    const auto source = std::make_shared<Bombardment>(event);
    for (Unit* victim : victimsOf(field, event))
        damage(field, {.attacker = source->attacker, .target = *victim, .skill = &source->skill, .notBuffEffect = true},
               [source, arrive = effects.part()](bool) { arrive(); });
}

} // namespace

void applyStageEvent(Field& field, const StageEvent& event, Step next) {
    const Gathering effects(std::move(next));
    switch (event.kind) {
    case StageEvent::Kind::Buffs: stageEffectBuff(field, event.buffs, effects); break;
    case StageEvent::Kind::FixedDamage:
    case StageEvent::Kind::PercentDamage: drain(field, event, effects); break;
    case StageEvent::Kind::Attack: bombard(field, event, effects); break;
    }
    effects.close();
}

} // namespace torva::battle
