/*
 * Chooses whom a skill reaches and carries out its hits. GetTargetConditions narrows the skill's
 * area to a row and then, by its condition, to a list in which a unit may stand several times.
 * AttackFunc copies both sides' figures once and takes the hits in turn: rollHit draws the
 * outcome, AddHP applies it, answerDamage reacts and showHit displays it. Absorption and
 * reflection re-enter AttackFunc with an absolute amount, so calls nest; the sign of the amount
 * and the reflect flag end the nesting. Damage is positive and healing negative throughout.
 */
#include "old/battle/rules/fight.hpp"

#include "base/random.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva::old::battle {
namespace {

// The row the candidates were really found in, after any fallback, since weightedDraws sets its
// weights by it.
enum class Formation { All, Front, Back };

// The types beat one another in a circle: hit 1 is strong against defence 2, 2 against the third,
// the third against 1. A value other than 1 or 2 counts as the third on either side.
double typeFactor(int hitType, int defType) {
    if (hitType == 1) return defType == 1 ? 1 : defType == 2 ? 1.5 : 0.75;
    if (hitType == 2) return defType == 1 ? 0.75 : defType == 2 ? 1 : 1.5;
    return defType == 1 ? 1.5 : defType == 2 ? 0.75 : 1;
}

/// The multiplier of hit `i` (from 1), or nothing when the list gives none.
std::optional<double> multiplierOf(const std::vector<std::optional<double>>& values, int i) {
    // Also keeps the remainder below from dividing by zero.
    if (values.empty()) return std::nullopt;
    auto at = [&](std::size_t k) { return k < values.size() ? values[k] : std::nullopt; };
    if (auto m = at(static_cast<std::size_t>(i - 1))) return m;
    // Past its end the list starts over: with two values, hit 3 finds nothing at index 2 and takes
    // index 0. A gap inside the list falls through to the first value.
    if (auto m = at(static_cast<std::size_t>(i - 1) % values.size())) return m;
    return at(0);
}

/// The units a skill's area reaches, and which row of it they are.
struct Candidates {
    Targets units;
    Formation formation = Formation::All;
};

/// Area [side, row, self]: row 0 is every slot, 1 the front row (the back one when it is empty), 2 the back row (the
/// front one when it is empty); `unitAt` gives the unit in a slot of the side, or nothing.
template <class UnitAt>
Candidates candidatesIn(const std::array<int, 3>& area, UnitAt unitAt) {
    auto row = [&](int from, int to) {
        Targets units;
        for (int index = from; index <= to; ++index)
            if (Unit* unit = unitAt(index)) units.push_back(unit);
        return units;
    };
    if (area[1] == 0) return {row(1, 6), Formation::All};
    const bool front = area[1] == 1;
    Candidates first{front ? row(1, 3) : row(4, 6), front ? Formation::Front : Formation::Back};
    if (!first.units.empty()) return first;
    return {front ? row(4, 6) : row(1, 3), front ? Formation::Back : Formation::Front};
}

/// `draws` picks weighted by place, the first candidate the likeliest.
Targets weightedDraws(const Candidates& candidates, int draws, Random& random) {
    // Six units over the whole side weigh 30, 25, 20, 15, 10 and 5, together 105; three in one row
    // weigh 40, 32 and 24, together 96.
    const int first = candidates.formation == Formation::All ? 30 : 40;
    const int less = candidates.formation == Formation::All ? 5 : 8;
    int total = 0;
    for (std::size_t k = 0; k < candidates.units.size(); ++k)
        total += first - less * static_cast<int>(k);
    // With nobody to choose from, the range would run from 1 to 0; a total of 1 keeps the draw
    // valid and the result stays empty.
    if (candidates.units.empty()) total = 1;
    Targets result;
    for (int draw = 0; draw < draws; ++draw) {
        const int r = random.between(1, total);
        int sum = 0;
        for (std::size_t k = 0; k < candidates.units.size(); ++k) {
            sum += first - less * static_cast<int>(k);
            // In a row of three, r = 41 passes the first unit's 40 and stops at the second, where
            // the sum is 72.
            if (sum >= r) {
                result.push_back(candidates.units[k]);
                break;
            }
        }
    }
    return result;
}

/// Conditions 5 to 8: with a buff, with a debuff, of the caster's type, of the caster's power count.
bool fitsCondition(int kind, const Unit& unit, const Unit& caster) {
    switch (kind) {
    case 5: return !unit.buff.empty();
    case 6: return !unit.debuff.empty();
    case 7: return unit.Master.type == caster.Master.type;
    // Stands for 8, the one other kind GetTargetConditions passes in.
    default: return unit.Master.power_count == caster.Master.power_count;
    }
}

} // namespace

Targets Fight::GetTargetConditions(const Unit& caster, const SkillEntry& skill, const GivenTargets* given) {
    // A skill without an area reaches every slot of the opposing side.
    std::array<int, 3> area = skill.MASTER.target_area.value_or(std::array<int, 3>{1, 0, 0});
    Side side = area[0] == 1 ? (caster.isPlayer() ? Side::Enemy : Side::Player) : caster.unitType;
    Candidates candidates = candidatesIn(area, [&](int index) { return slot(side, index); });
    // Self counts only on the caster's own side and replaces whatever the row gave. The cast is
    // needed because targets are changed by the hits, while the caster arrives as const.
    if (area[0] == 0 && area[2] == 1) candidates.units = {const_cast<Unit*>(&caster)};
    // Without a condition everyone in the area is taken once.
    if (!skill.MASTER.target_condition) return candidates.units;
    auto [kind, n] = *skill.MASTER.target_condition;
    Targets result;
    // A unit listed n times is a target n times over.
    auto repeat = [&](const Targets& selection) {
        for (int pass = 0; pass < n; ++pass)
            result.insert(result.end(), selection.begin(), selection.end());
    };
    // The comparisons are strict, so on a tie the unit in the lower slot stays chosen.
    auto pick = [&](auto better) {
        Unit* chosen = nullptr;
        for (Unit* unit : candidates.units)
            if (!chosen || better(*unit, *chosen)) chosen = unit;
        if (chosen) repeat({chosen});
    };
    auto share = [](const Unit& unit) { return unit.status.hp / unit.status.max(); };
    switch (kind) {
    // Here n is the number of draws, and separate draws may fall on the same unit.
    case 0: return weightedDraws(candidates, n, random_);
    case 1: pick([](const Unit& a, const Unit& b) { return a.status.hp < b.status.hp; }); break;
    case 2: pick([](const Unit& a, const Unit& b) { return a.status.hp > b.status.hp; }); break;
    case 3: pick([&](const Unit& a, const Unit& b) { return share(a) < share(b); }); break;
    case 4: pick([&](const Unit& a, const Unit& b) { return share(a) > share(b); }); break;
    case 5:
    case 6:
    case 7:
    case 8: {
        Targets selection;
        for (Unit* unit : candidates.units)
            if (fitsCondition(kind, *unit, caster)) selection.push_back(unit);
        repeat(selection);
        break;
    }
    case 9:
        // Condition 9 takes the targets handed in by the caller; without them the result is empty.
        if (given) {
            Targets selection;
            for (const auto& [index, unit] : *given)
                selection.push_back(unit);
            repeat(selection);
        }
        break;
    default: break;
    }
    return result;
}

void Fight::AttackFunc(const SkillRef& skill, Unit& attacker, Unit& target, AttackOptions options) {
    const SkillMaster& m = skill->MASTER;
    const Status& a = attacker.status;
    // These are copies, so changes the hits cause in either unit do not alter the later hits of
    // this call. Accuracy is the exception: rollHit reads it afresh. A negative crit or crit_dam
    // of the skill takes nothing away.
    AttackTerms terms{.atk = a.atk,
                      .guidance = a.guidance,
                      .antiTank = a.anti_tank,
                      .crit = a.crit + (m.crit > 0 ? m.crit : 0),
                      .critDam = a.crit_dam + (m.crit_dam > 0 ? m.crit_dam : 0),
                      .powerCount = powerCountOf(attacker),
                      .def = target.status.def,
                      .antiMissile = target.status.anti_missile};
    // An amount handed on by absorption, reflection or a buff stands over the skill's own: the skill's fixed amount
    // would otherwise come back in every nested heal or reflection, and each would trigger the next.
    terms.absolute = options.absolute_damage;
    // A fixed amount of 0 counts as fixed; a negative one means the skill has none.
    if (!terms.absolute && m.absolute_damage && *m.absolute_damage >= 0) terms.absolute = m.absolute_damage;

    int hits = std::max(1, m.count);
    // A skill with damage frames lands one hit per call, whatever its count, except at the lowest
    // effect level.
    if (!m.damage_frame.empty() && setup_.effectLevel != EffectLevel::Lowest) hits = 1;
    terms.factor = typeFactor(m.hit_type, target.Master.def_type);
    // The exact comparison works because typeFactor returns this very constant.
    if (rules_.strongTypesDouble && attacker.isPlayer() && terms.factor == 1.5) terms.factor = 3;

    for (int i = 1; i <= hits; ++i) {
        HitRoll roll = rollHit(m, attacker, target, terms, i);
        // Done before the amount is applied, totalled, answered or shown, so that all four agree.
        if (noDamageActive_ && target.isPlayer()) roll.amount = 0;
        AddHP(target, -roll.amount);
        if (attacker.isPlayer() && roll.amount > 0) allDemage_ += roll.amount;
        // Runs before this hit's number is shown, so the numbers of nested heals and reflections
        // come first.
        if (roll.amount > 0) answerDamage(skill, attacker, target, roll.amount, options.flagReflect);
        showHit(skill, target, roll, {.hit = i, .hits = hits});
    }
    presenter_.flashHit(target);
}

/// One hit's chance to land, its damage and whether it is critical, in the order the chances are drawn.
Fight::HitRoll Fight::rollHit(const SkillMaster& m, const Unit& attacker, const Unit& target, AttackTerms& terms,
                              int hit) {
    // Accuracy is a percentage compared in hundredths: 87 becomes 8700 against a draw of 1 to
    // 10000, and 100 or more cannot miss.
    double accuracy = std::floor(attacker.status.acc - target.status.dodge);
    // Sandbox builds keep an accuracy of none, so that the data that causes it shows.
    if (accuracy <= 0 && setup_.sandbox)
        presenter_.showInformation(
            fmt::format("no{}→no{}への攻撃時\n命中が0になりました[debug表示]", attacker.no, target.no));
    if (accuracy <= 0 && !setup_.sandbox) accuracy = 1;
    HitRoll roll{.landed = accuracy * 100 >= random_.between(1, 10000), .shownFactor = terms.factor};
    if (roll.landed) {
        // The terms are shared by the hits of one call, so a hit without a value of its own goes
        // on with the previous multiplier.
        if (auto value = multiplierOf(m.skill_damage_value, hit)) terms.multiplier = *value;
        const double multiplier = terms.multiplier;
        // Armour weakens atk, anti-missile weakens guidance, and nothing weakens anti-tank. An atk
        // of 5000 against a def of 3000 keeps 1 - 3000 / 4000, so 1250 before multiplier and type.
        double base =
            terms.atk * multiplier * (1 - terms.def / (terms.def + 1000)) * terms.factor +
            terms.guidance * multiplier * (1 - terms.antiMissile / (terms.antiMissile + 1000)) * terms.factor +
            terms.antiTank * multiplier * terms.factor;
        if (rules_.powerBonus && setup_.powerCountBonus && *setup_.powerCountBonus == terms.powerCount) {
            base *= setup_.powerCountBonusRate;
            roll.bonus = true;
        }
        // Drawn for landed hits alone. A critDam of 50 makes the damage 1.5 times as high.
        if (random_.between(1, 100) <= terms.crit) {
            base *= 1 + terms.critDam / 100;
            roll.critical = true;
        }
        // The fixed part joins last, so type, bonus and critical do not scale it.
        roll.amount = std::floor(base + m.fixDamage);
    }
    // An absolute amount lands even if the roll missed, and is shown as neither weak nor strong.
    // The draws above have been made all the same.
    if (terms.absolute) {
        roll.landed = true;
        roll.amount = *terms.absolute;
        roll.shownFactor = 1;
    }
    return roll;
}

/// Damage taken feeds the target's absorption and, unless it was itself reflected, its reflection.
void Fight::answerDamage(const SkillRef& skill, Unit& attacker, Unit& target, double amount, bool reflected) {
    auto answer = [&](std::string_view name, bool reflects) {
        const BuffEntry* buff = target.CheckBuff(name);
        if (!buff) return;
        // Rounded up, so a small share still counts: 1001 at 0.1 gives 101.
        double share = std::ceil(amount * buff->master.impact_value);
        // Reflection swaps the two units and sets the flag that stops it from being reflected
        // back. Absorption heals with a negative amount, which AttackFunc does not answer.
        if (reflects)
            AttackFunc(skill, target, attacker, {.absolute_damage = share, .flagReflect = true});
        else
            AttackFunc(skill, attacker, target, {.absolute_damage = -share});
    };
    answer("absorption", false);
    answer("absorptionSome", false);
    if (!reflected) {
        answer("reflect", true);
        answer("reflectSome", true);
    }
    // The running total from which showDps works out the unit's figure.
    attacker.attackDamageTotal += amount;
    if (target.isPlayer())
        playOnce("sound/document/voice/" + target.serialNo + "/" + target.serialNo + "_Attacked.wav");
}

void Fight::showHit(const SkillRef& skill, Unit& target, const HitRoll& roll, HitNumber number) {
    if (!roll.landed) {
        number.miss = true;
        number.dx = random_.between(-8, 8);
        number.dy = random_.between(-8, 8);
    } else {
        number.amount = roll.amount;
        number.critical = roll.critical;
        // The first match wins, so a bonus hit looks like a bonus even when its type is weak or
        // strong.
        number.style = roll.amount < 0        ? NumberStyle::Heal
                       : roll.bonus           ? NumberStyle::Bonus
                       : roll.shownFactor < 1 ? NumberStyle::Weak
                       : roll.shownFactor > 1 ? NumberStyle::Strong
                                              : NumberStyle::Plain;
        if (roll.amount > 0) {
            number.dx = random_.between(-8, 8);
            number.dy = random_.between(-8, 8);
        }
        // Landed heals are recorded as well as damage; SetMotion empties the record when the skill
        // is taken up again.
        skill->hitedTargets[target.index] = &target;
    }
    presenter_.showNumber(target, number);
}

} // namespace torva::old::battle
