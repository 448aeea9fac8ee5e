/*
 * Changes what characters wear and which skills and dishes fill their slots, and sells, locks and
 * makes room for a player's belongings. The handlers check the request against the player's stored
 * records, change those, and answer with fresh records of the characters concerned. Where a piece
 * can move from one character to another, its former wearer is read before the change, since the
 * stored piece names only its present one. Sales of equipment and of fairies run through one
 * function, which is told by a small table of functions and keys how to treat each kind.
 */
#include "localserver/team/inventory.hpp"

#include "localserver/handler.hpp"
#include "protocol/team.hpp"

#include <algorithm>
#include <set>

namespace torva::server {
namespace {

using Code = protocol::team::Code;

// The values are those of the request's charaType: 1, 2 and 3. Another number matches no case in
// unitsToLock, which then returns nothing, and the request is refused.
enum class Lockable { Chara = 1, Fairy, Equip };

// The price of one raise in item::freeCrystal, and below it the number of places that a raise
// adds.
constexpr int capRaiseCost = 100;
constexpr int capRaiseSlots = 5;
// Fairies have this fixed ceiling, while the one for equipment is read from the player's document.
constexpr int highestFairyCap = 200;
constexpr int dishSlots = 3;
// Applies to active and passive skills separately, as each has its own list.
constexpr int skillSlots = 4;

/// The records of those characters, for the client to file; numbers that name nobody are left out.
Record charaRecords(Player& player, const std::set<int>& numbers) {
    Record charas = Record::list();
    // The set drops duplicates, so a piece refitted to the character who already wears it yields
    // one record.
    for (const int no : numbers)
        if (const Record chara = charaRecord(player, no); chara.present()) charas.push(chara);
    return charas;
}

// Gives an absent record when the character wears none; fitFairy reads the fid straight from the
// result, which then is absent too.
Record wornFairy(Player& player, int charaNo) {
    for (const Record& fairy : storedFairies(player))
        if (fairy["chara_no"].is(charaNo)) return fairy;
    return {};
}

// The slot is compared as well, because a character wears several pieces at once.
Record wornEquip(Player& player, int charaNo, int slot) {
    for (const Record& equip : storedEquips(player))
        if (equip["chara_no"].is(charaNo) && equip["worn_slot"].is(slot)) return equip;
    return {};
}

Answer fitFairy(Call& call) {
    Player& player = call.player();
    const int charaNo = call.integer("charaNo");
    const int fid = call.integer("fid");
    // Both the fairy worn so far and the new fairy's former wearer have to be read before
    // wearFairy changes them.
    const Record worn = wornFairy(player, charaNo)["fid"];
    const int formerWearer = storedFairy(player, fid)["chara_no"].integer();
    if (auto refusal = wearFairy(player, charaNo, fid)) return *refusal;
    const Record charas = charaRecords(player, {charaNo, formerWearer});
    // A fid of 0 or less takes the fairy off, and equip_fid then names the one removed. For a
    // character wearing 12, fid 0 answers equip_fid 12, while fid 15 answers equip_fid 15 with
    // old_fid 12. Fitting 12 again leaves old_fid unset.
    if (fid <= 0) return {{"equip_fid", worn}, {"chara", charas}};
    return {{"equip_fid", fid}, {"old_fid", worn.is(fid) ? Record() : worn}, {"chara", charas}};
}

/// The slot of the piece's kind; of the two for armour, the second when it alone is free.
int slotFor(Player& player, int charaNo, const Record& equip) {
    constexpr int armour = 2;
    const int slot = equipRecord(player.call(), equip)["genre"].integer();
    // Armour may go in slot 2 or 3. With 2 taken and 3 free it goes in 3; with both taken it
    // replaces the piece in 2.
    const bool second =
        slot == armour && wornEquip(player, charaNo, slot).present() && wornEquip(player, charaNo, slot + 1).absent();
    return second ? slot + 1 : slot;
}

Answer fitEquip(Call& call) {
    Player& player = call.player();
    const int charaNo = call.integer("charaNo");
    const int eid = call.integer("eid");
    const Record equip = storedEquip(player, eid);
    // Without a genre the slot is worked out from the piece, so the piece must exist. With a
    // genre, an eid that names no piece goes on to wearEquip.
    if (!call.has("genre") && equip.absent()) return Refusal::badRequest();
    const int slot = call.has("genre") ? call.integer("genre") : slotFor(player, charaNo, equip);
    // Read before wearEquip, which fills the slot anew. If the same piece is fitted again, the
    // reply reports nothing taken off.
    const Record takenOff = wornEquip(player, charaNo, slot)["eid"];
    const int formerWearer = equip["chara_no"].integer();
    if (auto refusal = wearEquip(player, charaNo, slot, eid)) return *refusal;
    return {{"is_equip_eid", takenOff.is(eid) ? Record() : takenOff},
            {"chara", charaRecords(player, {charaNo, formerWearer})}};
}

Answer wearAvatar(Call& call) {
    Player& player = call.player();
    const int charaNo = call.integer("charaNo");
    // Zero stands for wearing no avatar, and negative numbers count as zero.
    const int avatarNo = std::max(call.integer("avatarNo"), 0);
    Record chara = storedChara(player, charaNo);
    // An avatar fits only the character named in its master row, and only if the player owns it.
    // Zero skips this test below.
    const bool fits = ownsAvatar(player, avatarNo) && call.master("avatar_master", avatarNo)["chara_no"].is(charaNo);
    if (chara.absent() || (avatarNo > 0 && !fits)) return Refusal::badRequest();
    chara.set("avatar_no", avatarNo);
    return {{"chara", charaRecord(player, charaNo)}};
}

/// A class knows the skills that it began with, and those that have a level in `skill_levels`.
Answer setSkillSlot(Call& call) {
    Player& player = call.player();
    const int charaNo = call.integer("charaNo");
    const int skillNo = call.integer("skillNo");
    const int index = call.integer("skillIndex");
    Record chara = storedChara(player, charaNo);
    if (chara.absent() || !isProtagonist(charaNo) || index < 1 || index > skillSlots) return Refusal::badRequest();

    // Accepts the type as the word "active" or as the number 1, and serves both the request's
    // skillType and the skill's master row.
    const auto isActive = [](const Record& type) { return type.is("active") || type.is(1); };
    const bool active = isActive(call.text("skillType"));
    const std::string_view field = active ? "active_skills" : "passive_skills";
    const Record innate = call.master("chara_master", charaNo)[field];
    // Until a list is stored, the innate skills count as the slots. The first change therefore
    // stores the innate list with that change made to it.
    std::vector<Record> slots = chara[field].orElse(innate).values();
    if (skillNo > 0) {
        const bool known = chara["skill_levels"][skillNo].present() || std::ranges::count(innate.values(), skillNo) > 0;
        // The skill's own type must match the list it is put in, so a passive skill cannot take an
        // active slot.
        if (!known || isActive(call.master("skills", skillNo)["skill_type"]) != active)
            return Refusal{"このスキルは装備できません"};
        if (std::ranges::count(slots, skillNo) > 0) return Refusal{"すでに装備しています"};
    }

    // The slots have no gaps: an emptied one closes, and one beyond the end is the next.
    Record old;
    // With two skills slotted, index 4 gives min(3, 2), which is the end: the skill becomes the
    // third and no old one is reported.
    auto place = slots.begin() + std::min<std::ptrdiff_t>(index - 1, std::ssize(slots));
    if (place != slots.end()) {
        old = *place;
        // Erasing returns the place of the following skill, so the new one goes in where the old
        // one was. From 11, 12, 13, index 2 with skill 14 gives 11, 14, 13, and with skill 0 gives
        // 11, 13.
        place = slots.erase(place);
    }
    // Made in place: g++ 12 reads the copy of a temporary as a text that may be unset.
    if (skillNo > 0) slots.emplace(place, skillNo);
    chara.set(field, Record::list(slots));
    return {{"old_skill_no", old}, {"chara_data", charaRecord(player, charaNo)}};
}

Answer setDishSlot(Call& call) {
    Player& player = call.player();
    const int teamNo = call.integer("teamNo");
    const int slot = call.integer("itemSlot");
    const int dish = call.integer("itemNo");
    // Filling a slot only needs the dish to be in the bag; nothing is charged here.
    const bool held = kindOf(call, dish) == GoodsKind::Dish && player.count(dish) > 0;
    // A dish number of 0 or less empties the slot, and so needs no dish in the bag.
    if (teamNo < 1 || teamNo > teamCount(TeamType::Quest) || slot < 1 || slot > dishSlots || (dish > 0 && !held))
        return Refusal::badRequest();
    player.state("team").child("dishes").child(teamNo).set(slot, dish > 0 ? Record(dish) : Record());
    return {{"result", true}};
}

/// How one kind of unit is found, priced and taken away.
struct Merchandise {
    std::string_view idKey;
    std::string_view table;
    // Must give an absent record for an id that the player does not own, since sell refuses on
    // that.
    Record (*find)(Player&, int);
    void (*remove)(Player&, int);
};

Answer sell(Call& call, const Merchandise& kind) {
    Player& player = call.player();
    const std::vector<int> ids = call.integers(kind.idKey);
    if (ids.empty()) return Refusal::badRequest();
    // Gathered while the units still exist, so that the reply can show their wearers without them.
    std::set<int> wearers;
    for (const int id : ids) {
        // Looked up anew for each id. One listed twice is gone by its second turn, and the request
        // is refused.
        const Record unit = kind.find(player, id);
        if (unit.absent()) return Refusal::badRequest();
        if (unit["is_lock"].number() > 0) return Refusal{"ロック中です"};
        const Record master = call.master(kind.table, unit["no"].integer());
        wearers.insert(unit["chara_no"].integer());
        kind.remove(player, id);
        // Units bound to one character are paid for in the exclusive coin, and others in ordinary
        // coins.
        player.grant(master["limit_chara_no"].number() > 0 ? item::exclusiveCoin : item::coin,
                     master["price"].integer64());
    }
    return {{"new_items", player.changedStacks()}, {"chara", charaRecords(player, wearers)}};
}

/// A booster is named by its number, so all its copies share one lock.
std::vector<Record> unitsToLock(Player& player, Lockable kind, int no) {
    std::vector<Record> units;
    if (kind == Lockable::Chara) units = {storedChara(player, no)};
    if (kind == Lockable::Equip) units = {storedEquip(player, no)};
    if (kind == Lockable::Fairy)
        std::ranges::copy_if(storedFairies(player), std::back_inserter(units),
                             [no](const Record& fairy) { return fairy["no"].is(no); });
    // A character or piece that was not found is dropped here, so that an empty result means there
    // is nothing to lock.
    std::erase_if(units, std::mem_fn(&Record::absent));
    return units;
}

Answer toggleLock(Call& call) {
    auto units = unitsToLock(call.player(), static_cast<Lockable>(call.integer("charaType")), call.integer("charaNo"));
    if (units.empty()) return Refusal::badRequest();
    // Unlocks only when all the units are locked. Copies with 1, 0, 1 all become locked, and with
    // 1, 1, 1 all become unlocked.
    const int lock = std::ranges::all_of(units, [](const Record& unit) { return unit["is_lock"].is(1); }) ? 0 : 1;
    for (Record& unit : units)
        unit.set("is_lock", lock);
    return {{"result", true}, {"lock", lock}};
}

Answer raiseCap(Call& call) {
    Player& player = call.player();
    // Any possessionType other than 2 means equipment.
    const bool boosters = call.integer("possessionType") == 2;
    const std::string_view field = boosters ? "fairy_max" : "equip_max";
    const int highest = boosters ? highestFairyCap : player.document()["equip_max_limit"].integer();
    const int cap = player.document()[field].integer();
    if (cap >= highest) return Refusal{"これ以上増やせません"};
    if (auto refusal = player.charge(item::freeCrystal, capRaiseCost)) return *refusal;
    // The last raise may add fewer places for the same price: a fairy cap of 198 goes to 200, not
    // 203.
    player.document().set(field, std::min(cap + capRaiseSlots, highest));
    return {{"aequipMax", player.document()[field]}};
}

} // namespace

void installInventory(Registry& registry) {
    registry.handle(Code::FitFairy, fitFairy);
    registry.handle(Code::SetSkillSlot, setSkillSlot);
    registry.handle(Code::SetDishSlot, setDishSlot);
    registry.handle(Code::FitEquip, fitEquip);
    registry.handle(Code::WearAvatar, wearAvatar);
    registry.handle(Code::ToggleLock, toggleLock);
    registry.handle(Code::RaiseCap, raiseCap);
    // Handlers take only the call, so the lambda supplies what sell needs to know about the kind.
    registry.handle(Code::SellEquips, [](Call& call) {
        return sell(call, {"eid", "equip_master", storedEquip, removeEquip});
    });
    registry.handle(Code::ReleaseFairies, [](Call& call) {
        return sell(call, {"fid", "fairy_master", storedFairy, removeFairy});
    });
}

} // namespace torva::server
