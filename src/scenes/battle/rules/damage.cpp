/*
 * Resolves one attack or heal, from the accuracy roll to the HP it changes. An attack that passes
 * its roll becomes a shared volley, which the presenter's hit callback works through one hit at a
 * time; its completion deals whatever is still owed and only then tells the caller that the attack
 * landed. Each hit draws its own luck, runs through the formula and reaches the target's HP by way
 * of `addHP`. The formula functions only read the units, so they can be called without playing
 * anything out.
 */
#include "scenes/battle/rules/damage.hpp"

#include "base/numbers.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/states.hpp"

#include <algorithm>

namespace torva::battle {
namespace {

// Applies to heals as well as to damage.
constexpr double criticalFactor = 1.5;
// Damage is divided by 1 + defence / 1000: a defence of 1000 leaves a half, 3000 a quarter, and no
// finite defence brings it to zero.
constexpr double defenceThatHalves = 1000;
constexpr int secondHitFrame = 11;
// Numbers of one volley stand at offsets 0, 30 and 60, and the fourth starts again at 0.
constexpr int numberColumns = 3;
constexpr double numberSpacing = 30;

// The braces fix the order of evaluation: the critical roll comes first, then the spread. Swapping
// them would change the outcome of a given random sequence. A critical chance of 0 or less, or of
// 100 or more, takes no draw, so only the spread consumes one.
Luck drawLuck(Field& field, double criticalPercent) {
    return {field.chance(criticalPercent), field.random.between(990, 1010)};
}

// Level 1 gets the bare rate and each further level adds `levelRate`: rate 2, levelRate 0.1 and
// level 3 give 2.2 times the power. A negative status counts as 0.
double powerOf(const Unit& attacker, const Skill* skill) {
    const bool scaled = skill && Status::has(skill->rateStatus);
    const double power = std::max(scaled ? attacker.status.scale(skill->rateStatus) : attacker.status[Stat::Atk], 0.0);
    return skill ? power * (skill->rate + skill->levelRate * (skill->level - 1.0)) : power;
}

// In percent. The attacker's own element counts even for a skill, so a skill that lists the same
// element meets that resistance twice.
double resistanceTo(const Unit& attacker, const Unit& target, const Skill* skill) {
    double sum = target.elementResist.of(attacker.element);
    if (skill)
        for (const int element : skill->elements)
            sum += target.elementResist.of(element);
    return sum;
}

// Bonuses are added together, not multiplied: 0.2 and 0.3 give 1.5.
double stateFactor(const Unit& attacker, const Unit& target, const Skill* skill) {
    double factor = 1;
    for (const StateEntry& entry : attacker.entries(State::AbnormalPower)) {
        // Here `condition` holds the number of an abnormal state, raised to at least 1 before the
        // lookup.
        const auto state = stateOf(BuffType::Abnormal, std::max(floorToInt(entry.definition.condition), 1));
        if (state && target.has(*state)) factor += entry.definition.rate.value;
    }
    // Here `condition` holds a kind of unit. A kind that the target lists twice still adds the
    // rate once.
    for (const StateEntry& entry : attacker.entries(State::ClassPower))
        if (std::ranges::count(target.kinds, entry.definition.condition) > 0) factor += entry.definition.rate.value;
    return skill ? factor + attacker.rateSum(State::SkillPower) : factor;
}

// The skill's factor applies before the flat AntiDef: 800 defence at factor 0.5 against 100
// AntiDef leaves 300. A negative AntiDef counts as 0, and the floor of 0 keeps the divisor in
// `rawDamage` at 1 or more.
double defenceAgainst(const Unit& attacker, const Unit& target, const Skill* skill) {
    const double defence =
        target.status[attacker.magical ? Stat::MagicDef : Stat::Def] * (skill ? skill->defenceFactor : 1);
    return std::max(defence - std::max(attacker.status[Stat::AntiDef], 0.0), 0.0);
}

// The fixed and HP share modes return early, so criticals, resistances, barriers, defence and
// spread leave them unchanged. In the formula, power 1000 against 20 resistance becomes 800, a
// critical makes it 1200, and a defence of 1000 brings it to 600, given no state bonuses and a
// spread of 1000.
double rawDamage(const Unit& attacker, const Unit& target, const Skill* skill, Luck luck) {
    switch (skill ? skill->mode : DamageMode::Formula) {
    case DamageMode::Fixed: return skill->rate;
    case DamageMode::ShareOfOwnHp: return attacker.status.maxHp * skill->rate;
    case DamageMode::ShareOfTargetHp: return target.status.maxHp * skill->rate;
    default: break;
    }
    double power = powerOf(attacker, skill);
    power += power * (resistanceTo(attacker, target, skill) * -0.01);
    if (luck.critical) power *= criticalFactor;
    power = power * stateFactor(attacker, target, skill) * (1 - target.rateSum(State::Barrier));
    return power / (1 + defenceAgainst(attacker, target, skill) / defenceThatHalves) * (luck.spread * 0.001);
}

// The number of frames is also the number of hits, and it is never 0. HitCount gives a second hit
// to normal attacks alone.
std::vector<int> hitFramesOf(const Attack& attack) {
    if (attack.skill && !attack.skill->hitFrames.empty()) return attack.skill->hitFrames;
    if (!attack.skill && attack.attacker.has(State::HitCount)) return {1, secondHitFrame};
    return {1};
}

/// The hits of an attack that has landed.
struct Volley {
    Field& field;
    Attack attack;
    int hits;
    // Hits begun so far, which is also the index of the next one.
    int dealt = 0;

    void dealNext() {
        // The presenter may call more often than there are hits.
        if (dealt == hits) return;
        const auto& [attacker, target, skill, notBuffEffect] = attack;
        // Raised before HP is touched, so that `dealt < hits` below tells whether more hits
        // follow. On the third of three it reads 3 < 3, and `addHP` may then let the target fall.
        const int index = dealt++;
        const Luck luck = drawLuck(field, criticalChance(attacker, target, skill));
        const double amount = damageOfHit(attacker, target, skill, luck);
        field.presenter().flicker(target);
        field.presenter().showNumber(target, {.value = amount,
                                              .digits = luck.critical ? criticalDigits : damageDigits,
                                              .offset = {numberSpacing * (index % numberColumns), 0},
                                              .delayIndex = index});
        // Spent after the amount is worked out, so a barrier still weakens the hit that uses it
        // up.
        if (!notBuffEffect) {
            spendCount(field, target, State::Stone);
            spendCount(field, target, State::Barrier);
        }
        // Counts the full amount, even beyond the HP that the target had left; a negative hit
        // lowers the total.
        attacker.damageTotal += amount;
        addHP(field, target, -amount, dealt < hits);
    }

    void dealRest() {
        while (dealt < hits)
            dealNext();
    }
};

void land(Field& field, const Attack& attack, OnResolved next) {
    std::vector<int> frames = hitFramesOf(attack);
    // Both callbacks outlive this call, so they share the volley. The frames are counted here
    // because they are moved away below.
    const auto volley = std::make_shared<Volley>(Volley{field, attack, static_cast<int>(frames.size())});
    Effect effect{"b_atk2", Effect::Kind::Damage};
    if (attack.skill && !attack.skill->hitEffect.empty()) effect.name = attack.skill->hitEffect;
    field.speak(attack.target, Voice::Attacked);
    field.presenter().playHits(attack.target, effect, std::move(frames),
                               field.steps.each([volley] { volley->dealNext(); }),
                               field.then([volley, next = std::move(next)] {
                                   volley->dealRest();
                                   next(true);
                               }));
    // Once for each landed normal attack, not for each hit, and without waiting for the hits to be
    // dealt.
    if (!attack.skill) applyOnHitStates(field, attack.attacker, attack.target);
}

void miss(Field& field, const Unit& target, OnResolved next) {
    field.presenter().showMiss(target, field.then([next = std::move(next)] { next(false); }));
}

} // namespace

// Illusion and Blind win over Stone. Otherwise the result may lie outside 0 to 100, which
// `Field::chance` treats as certain failure or success: 95 Hit with a skill's 10 against 20 Dodge
// gives 85.
double hitChance(const Unit& attacker, const Unit& target, const Skill* skill) {
    if (target.has(State::Illusion) || attacker.has(State::Blind)) return 0;
    if (target.has(State::Stone)) return 100;
    return attacker.status[Stat::Hit] + (skill ? skill->hit : 0) - target.status[Stat::Dodge];
}

double criticalChance(const Unit& attacker, const Unit& target, const Skill* skill) {
    return attacker.status[Stat::Critical] + (skill ? skill->critical : 0) - target.criticalResist;
}

// Applies to every damage mode, the fixed ones included. `suddenDeathRate` is a percentage while
// the state rate is a fraction: 600 raw with a DamageValue of -0.2 and a sudden death of 50 gives
// 600 * 0.8 * 1.5 = 720.
double damageOfHit(const Unit& attacker, const Unit& target, const Skill* skill, Luck luck) {
    const double taken = rawDamage(attacker, target, skill, luck) * (1 + target.rateSum(State::DamageValue));
    return wholeAmount(taken * (1 + target.suddenDeathRate / 100));
}

// Defence and resistances play no part. Atk 500 at rate 0.8 gives 400, a critical 600, and a
// spread of 1010 makes that 606, given no state bonuses.
double amountHealed(const Unit& healer, const Unit& target, const Skill& skill, Luck luck) {
    double amount = std::max(healer.status[Stat::Atk] * skill.rate, 0.0);
    if (luck.critical) amount *= criticalFactor;
    amount *= 1 + healer.rateSum(State::SkillPower);
    return wholeAmount(amount * (1 + target.rateSum(State::HealValue)) * (luck.spread * 0.001));
}

void damage(Field& field, const Attack& attack, OnResolved next) {
    if (field.chance(hitChance(attack.attacker, attack.target, attack.skill)))
        return land(field, attack, std::move(next));
    field.presenter().playSound("sound/document/se/punch-real-swing2.mp3");
    miss(field, attack.target, std::move(next));
    // Within a running step this still precedes `next`, which the sequencer holds back until the
    // step ends.
    grant(field, attack.target, State::DodgeBuff);
}

// The roll uses the healer's Hit and the skill's alone; the target's Dodge and states do not
// matter. HP is restored without waiting for the effect, whose end only releases `next`.
void heal(Field& field, Unit& healer, Unit& target, const Skill& skill, OnResolved next) {
    if (!field.chance(healer.status[Stat::Hit] + skill.hit)) return miss(field, target, std::move(next));
    const Luck luck = drawLuck(field, healer.status[Stat::Critical] + skill.critical);
    field.playEffect(target, {"s_heal"}, [next = std::move(next)] { next(true); });
    restore(field, target, {amountHealed(healer, target, skill, luck), healDigits});
}

} // namespace torva::battle
