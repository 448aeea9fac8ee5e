/*
 * Carries out a unit's action as a chain of callbacks that ends in `next`. `act` chooses between a
 * disabling state, a normal attack and a skill; both kinds of attack deal their blows through
 * `exchangeBlows`, and a Gathering joins the reports of several targets. References to the field,
 * the units and the skill are held across the chain, so they must stay valid until it ends.
 */
#include "scenes/battle/rules/actions.hpp"

#include "scenes/battle/rules/battle.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/buffs.hpp"
#include "scenes/battle/rules/damage.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/states.hpp"
#include "scenes/battle/rules/targeting.hpp"

namespace torva::battle {
namespace {

constexpr Effect plainAttack{"b_atk1", Effect::Kind::Attack, -90};

// Calls `damage` directly and not `exchangeBlows`, so a counter never draws another counter. The
// count is spent and the charge gained as soon as `damage` returns, whether or not `next` has run
// by then.
void counter(Field& field, Unit& holder, Unit& attacker, OnResolved next) {
    damage(field, {holder, attacker}, std::move(next));
    spendCount(field, holder, State::Counter);
    gainCharge(field, holder, 1);
}

/// An attack and the counter that it may draw. What is reported then is whether the counter landed.
void exchangeBlows(Field& field, const Attack& attack, OnResolved next) {
    // The attack is captured by value because the callback may outlive the caller's temporary. The
    // Counter state is read only once the damage has been resolved, and before `landed` is looked
    // at, so a blow that misses can draw a counter too.
    damage(field, attack, [&field, attack, next = std::move(next)](bool landed) {
        if (attack.target.has(State::Counter)) return counter(field, attack.target, attack.attacker, next);
        next(landed);
    });
}

void strike(Field& field, Unit& actor, const Step& next) {
    const bool isPlayer = actor.side == Side::Player;
    const Targeting targeting{.count = actor.has(State::HitAll) ? -1 : 1,
                              .select = isPlayer ? Select::InOrder : Select::ByHate};
    const Units targets =
        selectTargets(field, field.foesOf(actor), targeting, {.preferred = isPlayer ? field.focusTarget : nullptr});
    // On true the strike ends without calling `next`, which was handed over with the call; running
    // it here as well would continue the turn twice.
    if (attackGoesAstray(field, actor, next)) return;
    if (const BuffList riders = actor.triggered(Trigger::NormalAttack); !riders.empty())
        applyBuffs(field, riders, {.caster = actor, .targetList = &targets});
    const Gathering blows(next);
    for (Unit* target : targets)
        exchangeBlows(field, {actor, *target}, [arrive = blows.part()](bool) { arrive(); });
    blows.close();
}

void normalAttack(Field& field, Unit& actor, Step next) {
    field.speak(actor, Voice::Attack);
    field.playEffect(actor, plainAttack, [&field, &actor, next = std::move(next)] { strike(field, actor, next); });
}

/// Empties every full gauge and answers the last of those skills.
const Skill& spendCharge(Field& field, Unit& actor) {
    // Needs at least one active skill, which `act` checks through `skillActive`. If no gauge is
    // full, the first skill is answered and its charge left alone. If the first and third of three
    // are full, both are emptied but only the third is used.
    const Skill* used = &actor.activeSkills.front();
    for (Skill& skill : actor.activeSkills) {
        if (!skill.ready()) continue;
        skill.chargeCount = -1;
        used = &skill;
    }
    actor.skillReserve = false;
    field.presenter().showCharge(actor);
    return *used;
}

/// One use of a skill, in the order of its steps. It lives for as long as something is to report back to it.
class SkillUse : public std::enable_shared_from_this<SkillUse> {
public:
    // Create it through `std::make_shared`, since `step` calls `shared_from_this`. The steps run
    // as announce, windUp, aim, buffBeforeHits, reachTargets, conclude.
    SkillUse(Field& field, Unit& actor, const Skill& skill, Step next)
        : field_(field), actor_(actor), skill_(skill), next_(std::move(next)) {}

    void announce() {
        if (field_.speedLevel >= topSpeedLevel) return windUp();
        field_.speak(actor_, Voice::Skill);
        field_.presenter().playCutIn(actor_, skill_, field_.then(step(&SkillUse::windUp)));
    }

private:
    // The returned step owns a reference to this object, which is what keeps it alive between
    // callbacks.
    Step step(void (SkillUse::*member)()) {
        return [self = shared_from_this(), member] { (*self.*member)(); };
    }

    void apply(const BuffList& buffs, const Units& targets, Step next) {
        // With no buffs the next step runs at once, inside this call.
        if (buffs.empty()) return next();
        applyBuffs(field_, buffs, {.caster = actor_, .level = skill_.level, .targetList = &targets}, std::move(next));
    }

    void windUp() {
        grant(field_, actor_, State::SkillBuff);
        // Starts from the plain attack, so a skill without an effect of its own looks like one. A
        // named effect keeps the attack's kind and its rotation of -90, which only a heal resets
        // to 0.
        Effect effect = plainAttack;
        if (!skill_.attackEffect.empty()) effect.name = skill_.attackEffect;
        if (skill_.action == SkillAction::Heal) effect.rotation = 0;
        field_.playEffect(actor_, effect, step(&SkillUse::aim));
    }

    void aim() {
        const bool focused = actor_.side == Side::Player && skill_.followsFocus;
        targets_ = selectTargets(field_, skill_.aimsAtOwnSide ? field_.alliesOf(actor_) : field_.foesOf(actor_),
                                 skill_.targeting, {.preferred = focused ? field_.focusTarget : nullptr});
        apply(actor_.triggered(Trigger::ActiveSkill), targets_, step(&SkillUse::buffBeforeHits));
    }

    void buffBeforeHits() {
        // Buffs given before the hits go to every chosen target. Those given after wait for
        // `conclude` and go only to the units in `unitsHit_`.
        if (skill_.buffsAfterHits) return reachTargets();
        apply(skill_.buffs, targets_, step(&SkillUse::reachTargets));
    }

    void reachTargets() {
        // `SkillAction::Nothing` reports at once, while the loop is still running, so the
        // gathering is closed only after the last part has been handed out.
        const Gathering reports(step(&SkillUse::conclude));
        for (Unit* target : targets_)
            reach(*target, [this, target, arrive = reports.part()](bool landed) {
                // Recorded before `arrive`, because the last arrival leads to `conclude`, which
                // reads this list. Of three targets, one missed and one killed, only the third is
                // kept.
                if (landed && !target->death) unitsHit_.push_back(target);
                arrive();
            });
        reports.close();
    }

    void reach(Unit& target, OnResolved report) {
        switch (skill_.action) {
        case SkillAction::Damage: return exchangeBlows(field_, {actor_, target, &skill_}, std::move(report));
        case SkillAction::Heal: return heal(field_, actor_, target, skill_, std::move(report));
        case SkillAction::Nothing: return report(false);
        }
    }

    void conclude() {
        // Cleared only after all targets have reported, so that the state still stands while the
        // hits are dealt.
        if (actor_.has(State::SkillPower)) {
            actor_.entries(State::SkillPower).clear();
            field_.presenter().showBuff(actor_);
        }
        if (!skill_.buffsAfterHits) return next_();
        apply(skill_.buffs, unitsHit_, next_);
    }

    Field& field_;
    Unit& actor_;
    const Skill& skill_;
    Step next_;
    Units targets_;
    Units unitsHit_;
};

} // namespace

void act(Field& field, Unit& actor, Step next) {
    skillCharge(field, actor);
    // Stone takes precedence over paralysis in the effect shown when a unit has both.
    if (actor.has(State::Stone) || actor.has(State::Paralysis))
        return field.playEffect(actor, {actor.has(State::Stone) ? "s_state_7" : "s_state_6", Effect::Kind::State},
                                std::move(next));
    // A barred unit still makes a normal attack. Its `skillReserve` is not cleared on this path,
    // so the reserved skill can follow in a later action.
    const bool barred = actor.has(State::Confusion) || actor.has(State::Silent);
    if (barred || !actor.skillReserve || !actor.skillActive()) return normalAttack(field, actor, std::move(next));
    std::make_shared<SkillUse>(field, actor, spendCharge(field, actor), std::move(next))->announce();
}

} // namespace torva::battle
