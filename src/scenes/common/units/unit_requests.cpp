/*
 * Builds the requests that fit, lock, sell and hand in units, and sends each on behalf of its
 * owner. Where a reply changes records in `USER_DATA`, a function given to `files` writes the
 * change there, while `grants` names the parts of the reply that are passed on by name. The
 * helpers at the top find a record by its collection and id and do the writing, so the requests
 * share one rule for wearers and one for units that leave.
 */
#include "scenes/common/units/unit_requests.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "protocol/menu.hpp"
#include "protocol/team.hpp"
#include "scenes/common/units/owned_units.hpp"

namespace torva {
namespace {

using Code = protocol::team::Code;

// The collections mark a free unit differently: -1 in `fairys`, 0 in `equips`. The two values must
// not be swapped.
constexpr int nobodyWearsFairy = -1;
constexpr int nobodyWearsEquip = 0;

// An absent record is passed over, so callers can hand in the result of a lookup without testing
// it.
void setField(Record unit, std::string_view field, const Record& value) {
    if (unit.present()) unit.set(field, value);
}

void setWearer(std::string_view collection, const Record& id, int charaNo) {
    setField(USER_DATA()[collection][id.integer()], "chara_no", charaNo);
}

// The returned function owns its copy of the ids, because the reply comes after the caller's list
// may be gone.
OnReply hiding(std::string collection, std::vector<int> ids, Hidden reason) {
    return [collection = std::move(collection), ids = std::move(ids), reason](const Reply&) {
        for (const int id : ids)
            hideUnit(USER_DATA()[collection][id], reason);
    };
}

// The former wearers' pieces are freed first and `eid` is written last, so the new wearer stands
// even if the reply names the same piece as taken off. With `noUnit` the last step looks up -1,
// which changes nothing as long as the collection has no such record.
void sendEquipChange(Owner owner, Request request, int charaNo, int eid, OnReply onReply) {
    request.grants({"chara"}).files([charaNo, eid](const Reply& reply) {
        setWearer("equips", reply["is_equip_eid"], nobodyWearsEquip);
        setWearer("equips", reply["is_shield_eid"], nobodyWearsEquip);
        setWearer("equips", eid, charaNo);
    });
    send(owner, request, std::move(onReply));
}

} // namespace

// Fitting booster 7 to character 3 writes -1 to the booster in `old_fid` and 3 to the one in
// `equip_fid`. With `noUnit` both are written as free.
void requestFairyFitting(Owner owner, int charaNo, int fid, OnReply onReply) {
    const auto file = [charaNo, fid](const Reply& reply) {
        setWearer("fairys", reply["old_fid"], nobodyWearsFairy);
        setWearer("fairys", reply["equip_fid"], fid == noUnit ? nobodyWearsFairy : charaNo);
    };
    send(owner, Request{Code::FitFairy}.number("fid", fid).number("charaNo", charaNo).grants({"chara"}).files(file),
         std::move(onReply));
}

void requestEquipInSlot(Owner owner, int charaNo, int slot, int eid, OnReply onReply) {
    // The slot travels in the `genre` field.
    sendEquipChange(owner, Request{Code::FitEquip}.number("genre", slot).number("charaNo", charaNo).number("eid", eid),
                    charaNo, eid, std::move(onReply));
}

void requestEquipFitting(Owner owner, int charaNo, int eid, int genre, OnReply onReply) {
    Request request{Code::FitEquip};
    request.number("eid", eid).number("charaNo", charaNo);
    // An `eid` of -1 tells nothing about the piece to take off, so `genre` has to.
    if (eid == noUnit) request.number("genre", genre);
    sendEquipChange(owner, request, charaNo, eid, std::move(onReply));
}

void requestAvatarChange(Owner owner, int charaNo, int avatarNo, OnReply onReply) {
    send(owner, Request{Code::WearAvatar}.number("charaNo", charaNo).number("avatarNo", avatarNo).grants({"chara"}),
         std::move(onReply));
}

void requestSkillSlot(Owner owner, int charaNo, int skillNo, int skillIndex, const Record& skillType, OnReply onReply) {
    send(owner,
         Request{Code::SetSkillSlot}
             .number("charaNo", charaNo)
             .number("skillNo", skillNo)
             .number("skillIndex", skillIndex)
             .value("skillType", skillType)
             .grants({"chara_data"}),
         std::move(onReply));
}

void requestDishSlot(Owner owner, int teamNo, int itemSlot, int dishNo, OnReply onReply) {
    send(owner,
         Request{Code::SetDishSlot}.number("teamNo", teamNo).number("itemSlot", itemSlot).number("itemNo", dishNo),
         std::move(onReply));
}

void requestSale(Owner owner, Holding holding, const std::vector<int>& ids, OnReply onReply) {
    Request request =
        holding == Holding::Fairy
            ? Request{Code::ReleaseFairies}.list("fid", ids, ",").files(hiding("fairys", ids, Hidden::Released))
            : Request{Code::SellEquips}.list("eid", ids, ",").files(hiding("equips", ids, Hidden::Sold));
    // `chara` holds those who wore what was sold.
    send(owner, request.grants({"new_items", "chara"}), std::move(onReply));
}

// Equipment is named by its own `eid`, other kinds by `no`, though both travel as `charaNo`.
void requestLockToggle(Owner owner, IconKind kind, const Record& unit, OnReply onReply) {
    Request request{Code::ToggleLock};
    request.number("charaType", static_cast<int>(kind)).value("charaNo", unit[kind == IconKind::Equip ? "eid" : "no"]);
    send(owner, request.files([kind, unit](const Reply& reply) {
        if (!reply["result"].isSet()) return;
        // The record passed in may not be the one that `USER_DATA` holds, so the lock is written
        // to both.
        setField(unit, "is_lock", reply["lock"]);
        setField(ownedUnit(kind, unit), "is_lock", reply["lock"]);
        // A booster is named by its number, so all its copies change together.
        if (kind != IconKind::Fairy) return;
        for (const Record& fairy : USER_DATA()["fairys"].values())
            if (fairy["no"].is(unit["no"].number())) setField(fairy, "is_lock", reply["lock"]);
    }),
         std::move(onReply));
}

void requestCapRaise(Owner owner, Holding holding, OnReply onReply) {
    Request request{Code::RaiseCap};
    if (holding == Holding::Fairy) request.number("possessionType", 2);
    send(owner, request.files([holding](const Reply& reply) {
        // The new cap arrives as `aequipMax` for either holding, and `holding` decides where it is
        // kept. Without an integer there, the old cap stays.
        if (const auto cap = reply["aequipMax"].asInteger())
            USER_DATA().set(holding == Holding::Fairy ? "fairy_max" : "equip_max", *cap);
    }),
         std::move(onReply));
}

// These codes belong to the menu protocol and are spelled out, since `Code` in this file means the
// team's.
void requestHandIn(Owner owner, const HandIn& handIn, OnReply onReply) {
    send(owner,
         Request{handIn.event ? protocol::menu::Code::HandInForEvent : protocol::menu::Code::HandIn}
             .value("rewardKey", handIn.rewardKey)
             .list("equips", handIn.equips, ",")
             .list("dinners", handIn.dinners, ",")
             .files(hiding("equips", handIn.equips, Hidden::Delivered)),
         std::move(onReply));
}

} // namespace torva
