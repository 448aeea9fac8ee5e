#pragma once

#include "core/request.hpp"
#include "toolkit/icon.hpp"

/// What the unit lists ask of the server. A success is filed into `USER_DATA` before `onReply` hears it.
namespace torva {

/// In place of a unit's number, empties the slot.
inline constexpr int noUnit = -1;

/// The two kinds of unit that count against a cap and can be sold.
enum class Holding { Equip, Fairy };

void requestFairyFitting(Owner owner, int charaNo, int fid, OnReply onReply);
/// Into the slot, 1 to 4, that the character sheet names.
void requestEquipInSlot(Owner owner, int charaNo, int slot, int eid, OnReply onReply);
/// Into the slot that the server chooses; `genre` is sent only with `noUnit`.
void requestEquipFitting(Owner owner, int charaNo, int eid, int genre, OnReply onReply);
void requestAvatarChange(Owner owner, int charaNo, int avatarNo, OnReply onReply);
void requestSkillSlot(Owner owner, int charaNo, int skillNo, int skillIndex, const Record& skillType, OnReply onReply);
void requestDishSlot(Owner owner, int teamNo, int itemSlot, int dishNo, OnReply onReply);

/// Sells equipment by `eid`, or releases boosters by `fid`.
void requestSale(Owner owner, Holding holding, const std::vector<int>& ids, OnReply onReply);
/// The lock has changed only when the reply's `result` is set.
void requestLockToggle(Owner owner, IconKind kind, const Record& unit, OnReply onReply);
void requestCapRaise(Owner owner, Holding holding, OnReply onReply);

struct HandIn {
    Record rewardKey;
    bool event = false;
    std::vector<int> equips;
    std::vector<int> dinners;
};

/// Only the equipment that leaves is filed; what the reply grants is the caller's to file.
void requestHandIn(Owner owner, const HandIn& handIn, OnReply onReply);

} // namespace torva
