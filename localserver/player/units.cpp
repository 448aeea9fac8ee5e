#include "localserver/player/units.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"

#include <algorithm>

namespace torva::server {
namespace {

constexpr int lastBaseClass = 5;
constexpr int nobodyWearsFairy = -1;
constexpr int nobodyWearsEquip = 0;
/// By slot: a gun, two of armour and a facility.
constexpr int genreOfSlot[equipSlots] = {1, 2, 2, 4};

/// Pushed one by one: g++ 12 reads the copies of one temporary zero as a text that may be unset.
Record zeros(int count) {
    Record list = Record::list();
    for (int i = 0; i < count; ++i)
        list.push(0);
    return list;
}

/// Instance numbers are never used twice, so that a stale request cannot hit a newer unit.
Record addInstance(Player& player, std::string_view collection, std::string_view idField, Record unit) {
    const int id = player.document()["last_ids"][idField].integer() + 1;
    player.document().child("last_ids").set(idField, id);
    unit.set(idField, id);
    player.document().child(collection).set(id, unit);
    return unit;
}

bool suits(const Call& call, int equipNo, int charaNo, int slot) {
    const Record equip = call.master("equip_master", equipNo);
    const Record type = call.master("equip_type_master", equip["type"].integer());
    const int madeFor = equip["limit_chara_no"].integer();
    const std::vector<Record> classes = type["equip_class"].values();
    return type["genre"].is(genreOfSlot[slot - 1]) && (madeFor <= 0 || madeFor == charaNo) &&
           std::count(classes.begin(), classes.end(), call.master("chara_master", charaNo)["class"]) > 0;
}

void takeOff(Record equip) {
    equip.set("chara_no", nobodyWearsEquip);
    equip.erase("worn_slot");
}

struct Growth {
    std::string_view table;
    std::string_view levelField = "level";
    std::string_view expField = "exp";
    int cap = std::numeric_limits<int>::max();
    EventKind event;
};

LevelGain grow(Player& player, Record unit, std::int64_t amount, const Growth& growth) {
    if (unit.absent()) return {};
    const LevelGain gain = addExperience(player.call().content().table(growth.table), unit[growth.levelField].integer(),
                                         unit[growth.expField].integer64(), amount, growth.cap);
    unit.set(growth.levelField, gain.level);
    unit.set(growth.expField, gain.exp);
    if (gain.gainedLevels > 0) player.announce({growth.event, unit["no"].integer(), gain.gainedLevels});
    return gain;
}

} // namespace

Record storedChara(Player& player, int no) {
    return player.document()["charas"][no];
}

Record storedFairy(Player& player, int fid) {
    return player.document()["fairys"][fid];
}

Record storedEquip(Player& player, int eid) {
    return player.document()["equips"][eid];
}

bool ownsAvatar(Player& player, int no) {
    return player.document()["avatars"][no].present();
}

std::vector<Record> storedCharas(Player& player) {
    return player.document()["charas"].valuesByKey();
}

std::vector<Record> storedFairies(Player& player) {
    return player.document()["fairys"].values();
}

std::vector<Record> storedEquips(Player& player) {
    return player.document()["equips"].values();
}

Record newChara(int no) {
    return Record::map({{"no", no},
                        {"level", 1},
                        {"exp", 0},
                        {"rank", 1},
                        {"break_level", 0},
                        {"affection_level", 1},
                        {"affection_exp", 0},
                        {"skill_point", 0},
                        {"avatar_no", 0},
                        {"skill_levels", Record::map()}});
}

Record newFairy(int no) {
    return Record::map(
        {{"no", no}, {"level", 1}, {"exp", 0}, {"break_level", 0}, {"is_lock", 0}, {"chara_no", nobodyWearsFairy}});
}

Record newEquip(const Call& call, int no) {
    const Record master = call.master("equip_master", no);
    return Record::map({{"no", no},
                        {"is_lock", 0},
                        {"sid", master["sid"].orElse(Record::list())},
                        {"gem_no", zeros(master["gem_slot"].integer())},
                        {"chara_no", nobodyWearsEquip}});
}

bool addChara(Player& player, int no) {
    if (storedChara(player, no).present()) return false;
    player.document().child("charas").set(no, newChara(no));
    return true;
}

bool addAvatar(Player& player, int no) {
    if (ownsAvatar(player, no)) return false;
    player.document().child("avatars").set(no, no);
    return true;
}

Record addFairy(Player& player, int no) {
    return addInstance(player, "fairys", "fid", newFairy(no));
}

Record addEquip(Player& player, int no) {
    return addInstance(player, "equips", "eid", newEquip(player.call(), no));
}

void removeFairy(Player& player, int fid) {
    player.document().child("fairys").erase(fid);
}

void removeEquip(Player& player, int eid) {
    player.document().child("equips").erase(eid);
}

Refused checkRoom(Player& player, const std::vector<Goods>& goods) {
    const auto overflows = [&](GoodsKind kind, std::string_view collection, std::string_view cap) {
        std::int64_t coming = 0;
        for (const auto& [no, count] : goods)
            if (kindOf(player.call(), no) == kind) coming += count;
        return coming > 0 && player.document()[collection].size() + coming > player.document()[cap].integer();
    };
    if (overflows(GoodsKind::Equip, "equips", "equip_max")) return Refusal{"装備の所持数が上限を超えています"};
    if (overflows(GoodsKind::Fairy, "fairys", "fairy_max")) return Refusal{"ブースターの所持数が上限を超えています"};
    return std::nullopt;
}

Refused wearEquip(Player& player, int charaNo, int slot, int eid) {
    Record equip = storedEquip(player, eid);
    if (storedChara(player, charaNo).absent() || slot < 1 || slot > equipSlots || (eid > 0 && equip.absent()))
        return Refusal::badRequest();
    if (equip.present() && !suits(player.call(), equip["no"].integer(), charaNo, slot))
        return Refusal{"この装備は装着できません"};
    for (const Record& worn : storedEquips(player))
        if (worn["chara_no"].is(charaNo) && worn["worn_slot"].is(slot)) takeOff(worn);
    if (equip.present()) {
        equip.set("chara_no", charaNo);
        equip.set("worn_slot", slot);
    }
    return std::nullopt;
}

Refused wearFairy(Player& player, int charaNo, int fid) {
    Record fairy = storedFairy(player, fid);
    if (storedChara(player, charaNo).absent() || (fid > 0 && fairy.absent())) return Refusal::badRequest();
    for (Record worn : storedFairies(player))
        if (worn["chara_no"].is(charaNo)) worn.set("chara_no", nobodyWearsFairy);
    if (fairy.present()) fairy.set("chara_no", charaNo);
    return std::nullopt;
}

std::string_view levelTableOf(int charaNo) {
    if (!isProtagonist(charaNo)) return "chara_lv_master";
    return charaNo <= lastBaseClass ? "lowchara_player_lv_master" : "highchara_player_lv_master";
}

int levelCap(const Call& call, const Record& chara) {
    const int no = chara["no"].integer();
    if (isProtagonist(no)) return call.content().table(levelTableOf(no)).size();
    return call.master("rank_up_master", chara["rank"].integer())["max_level"].integer(1);
}

LevelGain gainCharaExp(Player& player, int no, std::int64_t amount) {
    Record chara = storedChara(player, no);
    const LevelGain gain =
        grow(player, chara, amount,
             {.table = levelTableOf(no), .cap = levelCap(player.call(), chara), .event = EventKind::CharaLevelled});
    chara.set("skill_point", chara["skill_point"].integer() + gain.gainedLevels);
    return gain;
}

LevelGain gainAffection(Player& player, int no, std::int64_t amount) {
    return grow(player, storedChara(player, no), amount,
                {.table = "affection_lv_master",
                 .levelField = "affection_level",
                 .expField = "affection_exp",
                 .event = EventKind::AffectionLevelled});
}

LevelGain gainFairyExp(Player& player, int fid, std::int64_t amount) {
    return grow(player, storedFairy(player, fid), amount,
                {.table = "fairy_lv_master", .event = EventKind::FairyLevelled});
}

} // namespace torva::server
