/*
 * Turns loosely typed records into the typed masters, statuses and units that the fight works on.
 * readMasters walks the skill, buff, monster and role tables and files rows by their `no`, with
 * readSkill and readUnitMaster doing the fields; loadedMasters feeds it from the game state, while
 * readUnit and readStatus handle single units. Lists in these records count from 1, but the
 * vectors and arrays filled from them count from 0. A field read behind a check keeps the struct's
 * own default when the record fails that check.
 */
#include "old/battle/masters_reader.hpp"

#include "core/game_state.hpp"

namespace torva::old::battle {
namespace {

/// A value that may come alone or as the second of a pair.
Record secondOf(const Record& value) {
    // Lists count from 1, so the pair {7, 301} yields 301, and a plain 301 comes back as it is.
    return value.isList() ? value[2] : value;
}

std::vector<int> integers(const Record& list) {
    std::vector<int> values;
    for (const Record& value : list.values())
        values.push_back(value.integer());
    return values;
}

UnitMaster readUnitMaster(const Record& row) {
    UnitMaster master;
    master.model = row["model"].text();
    master.def_type = row["def_type"].integer();
    if (row["type"].asInteger()) master.type = row["type"].integer();
    if (row["power_count"].asInteger()) master.power_count = row["power_count"].integer();
    master.attack_frame = integers(row["attack_frame"]);
    master.skill_frame = integers(row["skill_frame"]);
    // The keys `skill_1` to `skill_4` land in slots 0 to 3.
    for (int i = 0; i < 4; ++i)
        master.skills[static_cast<std::size_t>(i)] = row["skill_" + std::to_string(i + 1)].integer();
    master.skill_list = integers(row["skill_list"]);
    return master;
}

} // namespace

SkillMaster readSkill(const Record& row) {
    SkillMaster skill;
    skill.no = row["no"].integer();
    skill.skill_type = row["skill_type"].integer();
    skill.pre_cd = row["pre_cd"].number();
    skill.cd = row["cd"].number();
    skill.name = row["name"].text();
    // The start frame is a lone number or a list: {12, 5} gives start frame 12 and hit delay 5,
    // and a list without a second number leaves the delay at its default.
    if (const Record start = row["effect_start_frame"]; start.isList()) {
        skill.effect_start_frame = start[1].number();
        if (start[2].asNumber()) skill.effect_hit_delay = start[2].number();
    } else if (start.asNumber()) {
        skill.effect_start_frame = start.number();
    }
    // A list names the effect and then the hit effect; a lone name leaves hit_effect_name
    // untouched.
    if (const Record names = row["effect_name"]; names.isList()) {
        skill.effect_name = names[1].text();
        skill.hit_effect_name = names[2].text();
    } else {
        skill.effect_name = names.text();
    }
    skill.effect_posX = row["effect_posX"].asNumber();
    skill.effect_posY = row["effect_posY"].asNumber();
    skill.hit_effect_pos = {row["hit_effect_pos"][1].number(), row["hit_effect_pos"][2].number()};
    skill.damage_frame = integers(row["damage_frame"]);
    // One element is pushed per entry, also for an entry without a number, so that positions stay
    // in step with the record's list.
    for (const Record& entry : row["skill_damage_value"].values()) {
        const Record value = secondOf(entry);
        skill.skill_damage_value.push_back(value.asNumber());
    }
    skill.count = row["count"].integer(1);
    skill.hit_type = row["hit_type"].integer();
    skill.crit = row["crit"].number();
    skill.crit_dam = row["crit_dam"].number();
    skill.fixDamage = row["fixDamage"].number();
    if (row["absolute_damage"].asNumber()) skill.absolute_damage = row["absolute_damage"].number();
    // The area and the condition are taken only at their exact lengths, three and two; a list of
    // another length leaves the field at its default.
    if (const Record area = row["target_area"]; area.isList() && area.size() == 3)
        skill.target_area = std::array<int, 3>{area[1].integer(), area[2].integer(), area[3].integer()};
    if (const Record condition = row["target_condition"]; condition.isList() && condition.size() == 2)
        skill.target_condition = std::array<int, 2>{condition[1].integer(), condition[2].integer()};
    if (const Record buff = secondOf(row["buff"]); buff.asInteger()) skill.buff = buff.integer();
    if (const Record follow = secondOf(row["follow"]); follow.asInteger()) skill.follow = follow.integer();
    return skill;
}

Status readStatus(const Record& status) {
    Status s;
    s.hp = status["hp"].number();
    if (status["maxHP"].asNumber()) s.maxHP = status["maxHP"].number();
    s.atk = status["atk"].number();
    s.anti_tank = status["anti_tank"].number();
    s.guidance = status["guidance"].number();
    s.def = status["def"].number();
    s.anti_missile = status["anti_missile"].number();
    s.acc = status["acc"].number();
    s.dodge = status["dodge"].number();
    s.crit = status["crit"].number();
    s.crit_dam = status["crit_dam"].number();
    // Unlike its neighbours, this field falls back to 1 when the record does not give it.
    s.cd = status["cd"].number(1);
    s.max_enemy_hp = status["max_enemy_hp"].number();
    return s;
}

UnitRecord readUnit(const Record& record) {
    UnitRecord unit{.no = record["no"].integer(), .pid = record["pid"].integer()};
    unit.size = record["size"].number(1);
    unit.attributeNo = record["attributeNo"].integer();
    // Without a status map the unit keeps its default Status instead of one read from missing
    // fields.
    if (record["status"].isMap()) unit.status = readStatus(record["status"]);
    // A learned skill is a record that names its skill by `resid`.
    for (const Record& entry : record["skill_list"].values())
        unit.skill_list.push_back(entry.isMap() ? entry["resid"].integer() : entry.integer());
    return unit;
}

Masters readMasters(const Record& skills, const Record& buffs, const Record& monsters, const RoleTables& units) {
    Masters masters;
    // If two rows share a `no`, the later one replaces the earlier; this holds for the other
    // tables below as well.
    for (const Record& row : skills.values())
        if (row["pre_cd"].present()) masters.skills[row["no"].integer()] = readSkill(row);
    for (const Record& row : buffs.values())
        masters.buffs[row["no"].integer()] = BuffMaster{.no = row["no"].integer(),
                                                        .buff_type = row["buff_type"].integer(),
                                                        .effect_type = integers(row["effect_type"]),
                                                        .impact_value = row["impact_value"].number(),
                                                        .impact_end = row["impact_end"].number(),
                                                        .frequency = row["frequency"].number()};
    for (const Record& row : monsters.values())
        masters.monsters[row["no"].integer()] = readUnitMaster(row);
    for (const Record& row : units.roles.values()) {
        // The resource fields are laid over a clone, so the role table itself is not written to.
        // They win over role fields of the same name, except `no`, which stays the role's own.
        Record laid = row.clone();
        for (const auto& [field, value] : units.resources[row["no"].text()].entries())
            if (field != "no") laid.set(field, value);
        // The reference points at the master just stored in the table, so the voice set on the
        // next line lands there and not in a temporary.
        UnitMaster& master = masters.roles[row["no"].integer()] = readUnitMaster(laid);
        master.skill_voice = units.infos[row["no"].text()]["skill_voice"].text();
    }
    return masters;
}

Masters loadedMasters() {
    return readMasters(_getMaster("skills"), _getMaster("buffs"), _getMaster("monsters"),
                       {_getMaster("roles"), _getMaster("role_resources"), _getMaster("role_infos")});
}

bool mastersLoaded() {
    // A table counts as loaded once it holds something, so one that came empty keeps this false.
    return !_getMaster("buffs").empty() && !_getMaster("monsters").empty() && !_getMaster("role_resources").empty();
}

} // namespace torva::old::battle
