/*
 * Puts buffs on units, keeps their repeated effects running and takes them off again. SetBuff
 * applies what works at once, files the entry under the buff's number, starts its effect and sets
 * its end on the battle's clock. Periodic damage and healing run as a chain of waits beside that
 * entry. DeleteBuff undoes the icons, the effect and the recorded stat changes, so whatever
 * changeStatus alters has to be recorded in the entry.
 */
#include "old/battle/rules/fight.hpp"

#include <cmath>

namespace torva::old::battle {
std::string_view buffEffectOf(int buffType) {
    switch (buffType) {
    case 1: return "e_atk1_1";
    case 2: return "e_atk2_1";
    case 3: return "e_atk1_1";
    case 4: return "e_atk3_1";
    case 6: return "s_atk6_2";
    case 7: return "e_atk4_1";
    case 8: return "e_atk1_1";
    default: return "t_atk1_1";
    }
}

namespace {

// Pain, healing, stan and unknown types repeat their effect for as long as the buff lasts; the
// others play it once.
bool loopsOf(int type) {
    return type == 4 || type == 5 || type == 7 || type < 1 || type > 8;
}

/// A status buff or debuff moves each stat it names by its share of the base value, never below 0; a change of the
/// first stat moves the hit points with it.
void changeStatus(Unit& unit, const BuffMaster& buff, BuffEntry& entry, std::vector<std::string>& icons) {
    const bool down = buff.buff_type == 2;
    for (int code : buff.effect_type) {
        double* stat = unit.status.stat(code);
        double* base = unit.baseStatus.stat(code);
        if (!stat || !base) continue;
        // The share comes from the base value, so several buffs add up instead of compounding. It
        // is rounded up before the sign: 105 at 0.1 moves by 11 either way.
        double change = std::ceil(*base * buff.impact_value) * (down ? -1 : 1);
        // Records what was really taken, so that removal gives back no more: a stat of 300 facing
        // -500 drops to 0 and notes -300.
        if (*stat + change < 1) {
            change = -*stat;
            *stat = 0;
        } else {
            *stat += change;
        }
        std::string name(statName(code));
        // Added up, since one buff may name the same stat twice.
        entry.statusChangeData[name] += change;
        if (code == 1) {
            // Kept under its own name, because DeleteBuff treats hit points apart from the coded
            // stats.
            unit.status.hp += change;
            entry.statusChangeData["hp"] += change;
        }
        icons.push_back(name + (down ? "_down" : "_up"));
    }
}

/// A second reflection or absorption on a unit answers under a name of its own, so that both answer.
template <class Buffs>
std::string answerName(const Buffs& list, const std::string& name) {
    bool another = false;
    for (const auto& [no, other] : list)
        another = another || other.typeName == name;
    return another ? name + "Some" : name;
}

} // namespace

// Applies a buff once per number. One already on the unit is left as it is, neither renewed nor
// stacked.
void Fight::SetBuff(Unit& unit, const SkillRef& skill, const BuffMaster& buff, Unit& caster) {
    auto& list = unit.buff;
    if (list.contains(buff.no)) return;
    BuffEntry entry{.master = buff};
    int type = buff.buff_type;
    bool lasting = buff.impact_end > 0;
    std::vector<std::string> icons;
    switch (type) {
    case 1:
    case 2:
        entry.typeName = type == 1 ? "statusUP" : "statusDown";
        changeStatus(unit, buff, entry, icons);
        break;
    case 3:
    case 8:
        entry.typeName = answerName(list, type == 3 ? "reflect" : "absorption");
        icons.push_back(type == 3 ? "effect_reflect" : "effect_absorption");
        break;
    case 4:
        entry.typeName = "pain";
        periodic(unit, skill, buff, caster, 0);
        break;
    case 5:
        entry.typeName = "healing";
        icons.push_back("effect_healing");
        periodic(unit, skill, buff, caster, 0);
        break;
    case 6:
        entry.typeName = "heal";
        // Healing is a negative absolute amount, so it passes through AttackFunc and its number is
        // shown like a hit's.
        AttackFunc(skill, caster, unit, {.absolute_damage = -std::floor(unit.status.max() * buff.impact_value)});
        break;
    case 7: entry.typeName = "stan"; break;
    default: break;
    }
    if (!icons.empty()) {
        // The length is the sum of the unit's icon lists; DeleteBuff subtracts the same size.
        unit.nowBuffIconDataLen += static_cast<int>(icons.size());
        unit.nowBuffIconDatas[buff.no] = std::move(icons);
        presenter_.showBuffIcons(unit);
    }
    int no = buff.no;
    // Filed before the effect starts, because the effect's callback finds the buff by its number.
    auto& placed = list[no] = std::move(entry);
    placed.eff = StartGeneralEffect(unit, std::string(buffEffectOf(type)), lasting && loopsOf(type),
                                    [this, &unit, no, lasting](EffectRun&) {
                                        if (!lasting) DeleteBuff(unit, no);
                                    });
    if (lasting) {
        // The duration counts periods: an impact_end of 5 at a frequency of 2 lasts 10000 ms, and
        // a frequency of 0 counts as one second.
        double period = buff.frequency == 0 ? 1 : buff.frequency;
        ownTransSet(buff.impact_end * period * 1000, [this, &unit, no] { DeleteBuff(unit, no); });
    }
}

// Schedules one beat, which then schedules the next. The skill and buff are held by the wait
// itself, so the chain does not depend on the entry in unit.buff; it stops by its own count or
// when the unit has no hit points left.
void Fight::periodic(Unit& unit, SkillRef skill, BuffMaster buff, Unit& caster, int count) {
    double period = buff.frequency > 0 ? 1000 * buff.frequency : 1000;
    ownTransSet(period, [this, &unit, skill, buff, &caster, count] {
        if (unit.status.hp <= 0) return;
        int counted = count + 1;
        if (counted > buff.impact_end) return;
        if (buff.buff_type == 4) {
            const Status& c = caster.status;
            // Reads the caster's figures at each beat: three attack stats of 5000 at 0.05 give
            // 750.
            AttackFunc(skill, caster, unit,
                       {.absolute_damage = std::floor((c.atk + c.anti_tank + c.guidance) * buff.impact_value)});
        } else {
            AttackFunc(skill, caster, unit, {.absolute_damage = -std::floor(unit.status.max() * buff.impact_value)});
        }
        periodic(unit, skill, buff, caster, counted);
    });
}

void Fight::DeleteBuff(Unit& unit, int buffNo) {
    auto found = unit.buff.find(buffNo);
    // Does nothing for a buff already gone, so a timer that comes late is harmless.
    if (found == unit.buff.end()) return;
    BuffEntry entry = std::move(found->second);
    unit.buff.erase(found);
    if (entry.eff && entry.eff->exists) {
        entry.eff->exists = false;
        presenter_.showEffect(*entry.eff);
    }
    if (auto icons = unit.nowBuffIconDatas.find(buffNo); icons != unit.nowBuffIconDatas.end()) {
        unit.nowBuffIconDataLen -= static_cast<int>(icons->second.size());
        unit.nowBuffIconDatas.erase(icons);
        presenter_.showBuffIcons(unit);
    }
    for (const auto& [name, change] : entry.statusChangeData) {
        if (name == "hp") {
            // May leave the hit points at or below 0; StepCoolTime notices this on its next run
            // and starts the death.
            unit.status.hp -= change;
            continue;
        }
        // The record holds names, so each is matched back to its stat code.
        for (int code = 1; code <= 9; ++code)
            if (statName(code) == name) *unit.status.stat(code) -= change;
    }
}

} // namespace torva::old::battle
