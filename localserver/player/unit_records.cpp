#include "localserver/player/unit_records.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/player/units.hpp"

#include <cmath>

namespace torva::server {
namespace {

struct StatusKind {
    std::string_view key;
    double power; ///< What one point adds to the combat power.
};

constexpr StatusKind statusKinds[] = {{"hp", 0.2}, {"atk", 2},   {"def", 1},      {"magic_def", 1}, {"dodge", 5},
                                      {"hit", 1},  {"speed", 2}, {"critical", 5}, {"anti_def", 1}};
constexpr std::string_view elements[] = {"fire", "water", "wind", "earth", "shine", "dark"};
constexpr std::string_view ailments[] = {"poison",    "blood", "blind",  "slow", "confusion",
                                         "paralysis", "stone", "silent", "charm"};

/// Adds the whole part of so many times each status that `gains` names.
void addStatus(Record& status, const Record& gains, int times = 1) {
    for (const auto& [key, power] : statusKinds)
        if (gains[key].present()) status.set(key, status[key].number() + std::floor(gains[key].number() * times));
}

Record zeroStatus() {
    Record status;
    for (const auto& [key, power] : statusKinds)
        status.set(key, 0);
    return status;
}

double powerOf(const Record& status) {
    double total = 0;
    for (const auto& [key, power] : statusKinds)
        total += status[key].number() * power;
    return std::floor(total);
}

Record resistances(std::span<const std::string_view> keys, const Record& given) {
    Record all;
    for (const std::string_view key : keys)
        all.set(key, given[key].number());
    return all;
}

void copyFields(Record& record, const Record& from, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields)
        record.set(field, from[field]);
}

Record skillRecords(const Call& call, const Record& numbers, const Record& levels = {}) {
    Record skills = Record::list();
    for (const Record& no : numbers.values())
        skills.push(skillRecord(call, no.integer(), levels[no.integer()].integer(1)));
    return skills;
}

Record ownStatus(const Call& call, const Record& chara, const Record& master) {
    Record status = zeroStatus();
    addStatus(status, master["status"]);
    addStatus(status, master["growth"], chara["level"].integer() - 1);
    for (const Record& update : call.content().table("break_up_master").values())
        if (update["break_level"].integer() <= chara["break_level"].integer()) addStatus(status, update);
    return status;
}

Record profileOf(const Call& call, const Record& master) {
    Record info = call.master("chara_info_master", master["no"].integer());
    copyFields(info, master, {"no", "name", "profile_pos", "profile_back_pos"});
    return info;
}

void addTotals(Record& chara) {
    Record status = chara["status"];
    status.set("max_hp", status["hp"]);
    chara.set("fp", powerOf(status));
}

void putOnEquip(Record& chara, Record equip) {
    for (Record total : {chara["status"], chara["equip_status"]}) {
        addStatus(total, equip["status"]);
        addStatus(total, equip["skill_status"]);
    }
    for (const Record& skill : equip["passive_skill"].values())
        chara["equip_skill"].push(skill);
    equip.set("genre", equip["worn_slot"]);
    chara["equip"].push(equip);
}

void putOnFairy(Record& chara, const Record& fairy) {
    Record status = chara["status"];
    addStatus(status, fairy["status"]);
    chara.set("fairy", fairy);
    chara.set("fairy_skill", fairy["passive_skill"]);
}

} // namespace

Record charaRecord(Player& player, int no) {
    const Record stored = storedChara(player, no);
    if (stored.absent()) return {};
    Record chara = charaRecord(player.call(), stored);
    for (const Record& equip : storedEquips(player))
        if (equip["chara_no"].is(no)) putOnEquip(chara, equipRecord(player.call(), equip));
    for (const Record& fairy : storedFairies(player))
        if (fairy["chara_no"].is(no)) putOnFairy(chara, fairyRecord(player.call(), fairy));
    addTotals(chara);
    return chara;
}

Record charaRecord(const Call& call, const Record& stored) {
    const Record master = call.master("chara_master", stored["no"].integer());
    Record chara = stored.clone();
    copyFields(
        chara, master,
        {"name", "class", "class_type", "atk_type", "element", "hate", "first_attack", "fairy_lang", "skill_pos"});
    chara.set("info", profileOf(call, master));
    chara.set("status", ownStatus(call, stored, master));
    chara.set("equip_status", zeroStatus());
    chara.set("element_resist", resistances(elements, master["element_resist"]));
    chara.set("abnormal_resist", resistances(ailments, master["abnormal_resist"]));
    const auto skills = [&](std::string_view field) {
        return skillRecords(call, stored[field].orElse(master[field]), stored["skill_levels"]);
    };
    chara.set("active_skill_data", skills("active_skills"));
    chara.set("passive_skill_data", skills("passive_skills"));
    chara.set("equip", Record::list());
    chara.set("equip_skill", Record::list());
    addTotals(chara);
    return chara;
}

Record fairyRecord(const Call& call, const Record& stored) {
    const int no = stored["no"].integer();
    Record master = call.master("fairy_master", no);
    master.set("skill", skillRecords(call, master["skills"]));
    Record status = Record::map();
    addStatus(status, master);
    addStatus(status, call.master("fairy_lv_attribute_master", no), stored["level"].integer() - 1);

    Record fairy = stored.clone();
    fairy.set("name", master["name"]);
    fairy.set("hidden", 0);
    fairy.set("status", status);
    fairy.set("passive_skill", master["skill"]);
    fairy.set("master", master);
    return fairy;
}

Record equipRecord(const Call& call, const Record& stored) {
    const Record master = call.master("equip_master", stored["no"].integer());
    Record status = Record::map();
    addStatus(status, master);
    Record gemAbilities = Record::list();
    for (const Record& gem : stored["gem_no"].values())
        gemAbilities.push(call.master("gem_master", gem.integer())["skill_no"].integer());
    Record bonus = Record::map();
    for (const Record& abilities : {stored["sid"], gemAbilities})
        for (const Record& ability : abilities.values())
            addStatus(bonus, call.master("equip_skill_master", ability.integer())["status"]);

    Record equip = stored.clone();
    equip.set("name", master["name"]);
    equip.set("equip_type", master["type"]);
    equip.set("genre", call.master("equip_type_master", master["type"].integer())["genre"]);
    equip.set("hidden", 0);
    equip.set("status", status);
    equip.set("skill_status", bonus);
    equip.set("gem_sid", gemAbilities);
    equip.set("slot", gemAbilities.size());
    equip.set("passive_skill", skillRecords(call, master["skills"]));
    equip.set("performances", powerOf(status) + powerOf(bonus));
    return equip;
}

Record avatarRecord(const Call& call, int no) {
    return Record::map({{"no", no}, {"is_equip", 1}, {"chara_no", call.master("avatar_master", no)["chara_no"]}});
}

Record skillRecord(const Call& call, int no, int level) {
    const Record master = call.master("skills", no);
    if (master.absent()) return {};
    Record skill = master.clone();
    skill.set("level", level);
    skill.set("master", master);
    return skill;
}

Record sampleRecord(const Call& call, const Goods& goods) {
    switch (kindOf(call, goods.no)) {
    case GoodsKind::Chara: return charaRecord(call, newChara(goods.no));
    case GoodsKind::Avatar: return avatarRecord(call, goods.no);
    case GoodsKind::Fairy: return fairyRecord(call, newFairy(goods.no));
    case GoodsKind::Equip: return equipRecord(call, newEquip(call, goods.no));
    default: return Record::map({{"no", goods.no}, {"num", goods.count}});
    }
}

} // namespace torva::server
