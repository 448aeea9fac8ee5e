/*
 * Answers questions about a battle unit: its masters by number, status values by code, buffs,
 * skill gauge and buff icon places. Status::stat and statName share the codes 1 to 9 and must
 * change together, since statusDump joins the two to set a buff's change against the unit's base
 * value.
 */
#include "old/battle/rules/unit.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace torva::old::battle {

const SkillMaster* Masters::skill(int no) const {
    auto found = skills.find(no);
    return found == skills.end() ? nullptr : &found->second;
}

const BuffMaster* Masters::buff(int no) const {
    auto found = buffs.find(no);
    return found == buffs.end() ? nullptr : &found->second;
}

std::string_view motionName(Motion motion) {
    switch (motion) {
    case Motion::Idle: return "idle";
    case Motion::Attack: return "attack";
    case Motion::Skill: return "skill";
    case Motion::Die: return "die";
    }
    return "idle";
}

double* Status::stat(int code) {
    switch (code) {
    // Code 1 fills an empty maxHP with the current hp, so merely asking changes the status, and an
    // hp already lowered would become the maximum.
    case 1: return maxHP ? &*maxHP : &(maxHP = hp).value();
    case 2: return &atk;
    case 3: return &anti_tank;
    case 4: return &anti_missile;
    case 5: return &guidance;
    case 6: return &cd;
    case 7: return &def;
    case 8: return &crit;
    case 9: return &crit_dam;
    default: return nullptr;
    }
}

std::string_view statName(int code) {
    static constexpr std::array<std::string_view, 10> names{"",         "maxHP", "atk", "anti_tank", "anti_missile",
                                                            "guidance", "cd",    "def", "crit",      "crit_dam"};
    return code >= 1 && code <= 9 ? names[static_cast<std::size_t>(code)] : "";
}

std::string_view SkillEntry::skillTypeName() const {
    switch (MASTER.skill_type) {
    case 0: return "attack";
    case 1: return "skill";
    default: return "passive";
    }
}

// Buffs are searched before debuffs. The pointer leads into the unit's own table, so it holds only
// while that entry does.
const BuffEntry* Unit::CheckBuff(std::string_view typeName) const {
    for (const auto* list : {&buff, &debuff})
        for (const auto& [no, entry] : *list)
            if (entry.typeName == typeName) return &entry;
    return nullptr;
}

double Unit::GetActiveSkillCD() const {
    if (!activeSkill) return 0;
    double bound = activeSkill->bound();
    if (bound <= 0) return 1;
    double count = std::min(activeSkill->cd_cnt, bound);
    // Rounded down to hundredths, so a positive bound gives 1 only at a full count: 2 of 3 gives
    // 0.66 and 299 of 300 gives 0.99.
    return std::floor(count / bound * 100) / 100;
}

int Unit::GetCurrentFrame() const {
    auto clip = motionClips.find(currentMotion);
    return clip == motionClips.end() ? 0 : clip->second.current;
}

std::vector<std::pair<double, double>> Unit::BuffIconCentering() const {
    std::vector<std::pair<double, double>> places;
    if (nowBuffIconDataLen <= 0) return places;
    double y = isPlayer() ? -40 : -90;
    int i = 0;
    // The row is centred on x 0 at 35 per icon: three icons lie at -35, 0 and 35. i runs on across
    // the groups, so nowBuffIconDataLen must be the total of all icons.
    for (const auto& [no, icons] : nowBuffIconDatas)
        for (std::size_t k = 0; k < icons.size(); ++k, ++i)
            places.emplace_back(i * 35 - (nowBuffIconDataLen * 35 / 2.0 - 35 / 2.0), y);
    return places;
}

std::string statusDump(const Unit& unit) {
    const Status& s = unit.status;
    std::string dump = fmt::format("slot {} no {} attributeNo {}\n", unit.index, unit.no, unit.attributeNo);
    dump += fmt::format("hp {} maxHP {} atk {} anti_tank {} guidance {} def {} anti_missile {} acc {} dodge {} crit {} "
                        "crit_dam {}%UP\n",
                        s.hp, s.max(), s.atk, s.anti_tank, s.guidance, s.def, s.anti_missile, s.acc, s.dodge, s.crit,
                        s.crit_dam);
    // A copy, because stat() may fill in maxHP and the unit is const here.
    Status started = unit.baseStatus;
    const auto baseOf = [&](std::string_view name) {
        for (int code = 1; code <= 9; ++code)
            if (statName(code) == name)
                if (const double* base = started.stat(code)) return *base;
        return 0.0;
    };
    for (const auto* list : {&unit.buff, &unit.debuff})
        for (const auto& [no, entry] : *list) {
            dump += fmt::format("buff {} buff_type {}", no, entry.master.buff_type);
            for (const auto& [stat, change] : entry.statusChangeData) {
                const double base = baseOf(stat);
                dump += fmt::format(" {} {:+}", stat, change);
                // A change of 20 on a base of 80 adds (25%); a base of 0 gets no percentage, which
                // avoids the division.
                if (base != 0) dump += fmt::format(" ({:.0f}%)", change / base * 100);
            }
            dump += "\n";
        }
    return dump;
}

std::string serialNoOf(Side side, int no) {
    std::string digits = fmt::format("{:03}", no);
    // A player's 21010 becomes "010", while an enemy's stays "21010"; a 7 is padded to "007" for
    // both.
    if (side == Side::Player && no > 1000) return digits.substr(digits.size() - 3);
    return digits;
}

} // namespace torva::old::battle
