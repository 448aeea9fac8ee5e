#include "old/battle/rules/fight.hpp"

#include "base/random.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva::old::battle {
namespace {

enum class Formation { All, Front, Back };

double typeFactor(int hitType, int defType) {
    if (hitType == 1) return defType == 1 ? 1 : defType == 2 ? 1.5 : 0.75;
    if (hitType == 2) return defType == 1 ? 0.75 : defType == 2 ? 1 : 1.5;
    return defType == 1 ? 1.5 : defType == 2 ? 0.75 : 1;
}

/// The multiplier of hit `i` (from 1), or nothing when the list gives none.
std::optional<double> multiplierOf(const std::vector<std::optional<double>>& values, int i) {
    if (values.empty()) return std::nullopt;
    auto at = [&](std::size_t k) { return k < values.size() ? values[k] : std::nullopt; };
    if (auto m = at(static_cast<std::size_t>(i - 1))) return m;
    if (auto m = at(static_cast<std::size_t>(i - 1) % values.size())) return m;
    return at(0);
}

} // namespace

Targets Fight::GetTargetConditions(const Unit& caster, const SkillEntry& skill, const GivenTargets* given) {
    std::array<int, 3> area = skill.MASTER.target_area.value_or(std::array<int, 3>{1, 0, 0});
    Side side = area[0] == 1 ? (caster.isPlayer() ? Side::Enemy : Side::Player) : caster.unitType;
    auto row = [&](int from, int to) {
        Targets units;
        for (int index = from; index <= to; ++index)
            if (Unit* unit = slot(side, index)) units.push_back(unit);
        return units;
    };
    Targets candidates;
    Formation formation = Formation::All;
    if (area[1] == 0) {
        candidates = row(1, 6);
    } else if (area[1] == 1) {
        candidates = row(1, 3);
        formation = Formation::Front;
        if (candidates.empty()) {
            candidates = row(4, 6);
            formation = Formation::Back;
        }
    } else {
        candidates = row(4, 6);
        formation = Formation::Back;
        if (candidates.empty()) {
            candidates = row(1, 3);
            formation = Formation::Front;
        }
    }
    if (area[0] == 0 && area[2] == 1) candidates = {const_cast<Unit*>(&caster)};
    if (!skill.MASTER.target_condition) return candidates;
    auto [kind, n] = *skill.MASTER.target_condition;
    Targets result;
    auto repeat = [&](const Targets& selection) {
        for (int pass = 0; pass < n; ++pass)
            result.insert(result.end(), selection.begin(), selection.end());
    };
    auto pick = [&](auto better) {
        Unit* chosen = nullptr;
        for (Unit* unit : candidates)
            if (!chosen || better(*unit, *chosen)) chosen = unit;
        if (chosen) repeat({chosen});
    };
    auto share = [](const Unit& unit) { return unit.status.hp / unit.status.max(); };
    switch (kind) {
    case 0: {
        int first = formation == Formation::All ? 30 : 40;
        int less = formation == Formation::All ? 5 : 8;
        int total = 0;
        for (std::size_t k = 0; k < candidates.size(); ++k)
            total += first - less * static_cast<int>(k);
        if (candidates.empty()) total = 1;
        for (int draw = 0; draw < n; ++draw) {
            int r = random_.between(1, total);
            int sum = 0;
            for (std::size_t k = 0; k < candidates.size(); ++k) {
                sum += first - less * static_cast<int>(k);
                if (sum >= r) {
                    result.push_back(candidates[k]);
                    break;
                }
            }
        }
        break;
    }
    case 1: pick([](const Unit& a, const Unit& b) { return a.status.hp < b.status.hp; }); break;
    case 2: pick([](const Unit& a, const Unit& b) { return a.status.hp > b.status.hp; }); break;
    case 3: pick([&](const Unit& a, const Unit& b) { return share(a) < share(b); }); break;
    case 4: pick([&](const Unit& a, const Unit& b) { return share(a) > share(b); }); break;
    case 5:
    case 6:
    case 7:
    case 8: {
        Targets selection;
        for (Unit* unit : candidates) {
            bool fits = kind == 5   ? !unit->buff.empty()
                        : kind == 6 ? !unit->debuff.empty()
                        : kind == 7 ? unit->Master.type == caster.Master.type
                                    : unit->Master.power_count == caster.Master.power_count;
            if (fits) selection.push_back(unit);
        }
        repeat(selection);
        break;
    }
    case 9:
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
    double atk = a.atk, guidance = a.guidance, antiTank = a.anti_tank;
    double crit = a.crit + (m.crit > 0 ? m.crit : 0);
    double critDam = a.crit_dam + (m.crit_dam > 0 ? m.crit_dam : 0);
    int powerCount = powerCountOf(attacker);
    double def = target.status.def, antiMissile = target.status.anti_missile;
    // An amount handed on by absorption, reflection or a buff stands over the skill's own: the skill's fixed amount
    // would otherwise come back in every nested heal or reflection, and each would trigger the next.
    std::optional<double> absolute = options.absolute_damage;
    if (!absolute && m.absolute_damage && *m.absolute_damage >= 0) absolute = m.absolute_damage;

    int hits = std::max(1, m.count);
    if (!m.damage_frame.empty() && setup_.effectLevel != EffectLevel::Lowest) hits = 1;
    double factor = typeFactor(m.hit_type, target.Master.def_type);
    if (rules_.strongTypesDouble && attacker.isPlayer() && factor == 1.5) factor = 3;

    double multiplier = 1;
    for (int i = 1; i <= hits; ++i) {
        double accuracy = std::floor(attacker.status.acc - target.status.dodge);
        // Sandbox builds keep an accuracy of none, so that the data that causes it shows.
        if (accuracy <= 0 && setup_.sandbox)
            presenter_.showInformation(
                fmt::format("no{}→no{}への攻撃時\n命中が0になりました[debug表示]", attacker.no, target.no));
        if (accuracy <= 0 && !setup_.sandbox) accuracy = 1;
        bool landed = accuracy * 100 >= random_.between(1, 10000);
        bool bonus = false;
        bool critical = false;
        double amount = 0;
        if (landed) {
            if (auto value = multiplierOf(m.skill_damage_value, i)) multiplier = *value;
            double base = atk * multiplier * (1 - def / (def + 1000)) * factor +
                          guidance * multiplier * (1 - antiMissile / (antiMissile + 1000)) * factor +
                          antiTank * multiplier * factor;
            if (rules_.powerBonus && setup_.powerCountBonus && *setup_.powerCountBonus == powerCount) {
                base *= setup_.powerCountBonusRate;
                bonus = true;
            }
            if (random_.between(1, 100) <= crit) {
                base *= 1 + critDam / 100;
                critical = true;
            }
            amount = std::floor(base + m.fixDamage);
        }
        double shownFactor = factor;
        if (absolute) {
            landed = true;
            amount = *absolute;
            shownFactor = 1;
        }
        if (noDamageActive_ && target.isPlayer()) amount = 0;
        AddHP(target, -amount);
        if (attacker.isPlayer() && amount > 0) allDemage_ += amount;
        if (amount > 0) {
            auto answer = [&](std::string_view name, bool reflects) {
                const BuffEntry* buff = target.CheckBuff(name);
                if (!buff) return;
                double share = std::ceil(amount * buff->master.impact_value);
                if (reflects)
                    AttackFunc(skill, target, attacker, {.absolute_damage = share, .flagReflect = true});
                else
                    AttackFunc(skill, attacker, target, {.absolute_damage = -share});
            };
            answer("absorption", false);
            answer("absorptionSome", false);
            if (!options.flagReflect) {
                answer("reflect", true);
                answer("reflectSome", true);
            }
            attacker.attackDamageTotal += amount;
            if (target.isPlayer())
                playOnce("sound/document/voice/" + target.serialNo + "/" + target.serialNo + "_Attacked.wav");
        }
        HitNumber number{.hit = i, .hits = hits};
        if (!landed) {
            number.miss = true;
            number.dx = random_.between(-8, 8);
            number.dy = random_.between(-8, 8);
        } else {
            number.amount = amount;
            number.critical = critical;
            number.style = amount < 0        ? NumberStyle::Heal
                           : bonus           ? NumberStyle::Bonus
                           : shownFactor < 1 ? NumberStyle::Weak
                           : shownFactor > 1 ? NumberStyle::Strong
                                             : NumberStyle::Plain;
            if (amount > 0) {
                number.dx = random_.between(-8, 8);
                number.dy = random_.between(-8, 8);
            }
            skill->hitedTargets[target.index] = &target;
        }
        presenter_.showNumber(target, number);
    }
    presenter_.flashHit(target);
}

} // namespace torva::old::battle
