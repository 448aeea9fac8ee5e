#pragma once

#include "localserver/player/player.hpp"

/// The player's units as they are stored: only what cannot be worked out. Changes to these records last.
///
///     character  no, level, exp, rank, break_level, affection_level, affection_exp, skill_point, avatar_no,
///                skill_levels (by skill), and active_skills or passive_skills once they differ from the master's
///     booster    fid, no, level, exp, break_level, is_lock, chara_no (-1 when nobody wears it)
///     equipment  eid, no, is_lock, sid, gem_no, chara_no (0 when nobody wears it), worn_slot (1 to 4)
namespace torva::server {

inline constexpr int equipSlots = 4;

[[nodiscard]] constexpr bool isProtagonist(int charaNo) {
    return charaNo < 100;
}

/// Absent when the player does not own it.
[[nodiscard]] Record storedChara(Player& player, int no);
[[nodiscard]] Record storedFairy(Player& player, int fid);
[[nodiscard]] Record storedEquip(Player& player, int eid);
[[nodiscard]] bool ownsAvatar(Player& player, int no);
/// Protagonist classes included.
[[nodiscard]] std::vector<Record> storedCharas(Player& player);
[[nodiscard]] std::vector<Record> storedFairies(Player& player);
[[nodiscard]] std::vector<Record> storedEquips(Player& player);

/// A unit as it first comes, owned by nobody: for samples in lists, and for opponents.
[[nodiscard]] Record newChara(int no);
[[nodiscard]] Record newFairy(int no);
[[nodiscard]] Record newEquip(const Call& call, int no);

/// The steps beneath `Player::grant`. A character or an avatar is owned once, so adding it again gives false.
bool addChara(Player& player, int no);
bool addAvatar(Player& player, int no);
Record addFairy(Player& player, int no);
Record addEquip(Player& player, int no);
void removeFairy(Player& player, int fid);
void removeEquip(Player& player, int eid);
/// Refuses when the boosters or the equipment among these would pass the player's cap.
[[nodiscard]] Refused checkRoom(Player& player, const std::vector<Goods>& goods);

/// Puts a piece into a slot, taking it from whoever wore it; `eid` 0 empties the slot.
[[nodiscard]] Refused wearEquip(Player& player, int charaNo, int slot, int eid);
/// The same for the one booster; an `fid` of 0 or less takes it off.
[[nodiscard]] Refused wearFairy(Player& player, int charaNo, int fid);

/// The name of the table that a character levels by, and the level at which it stops for now.
[[nodiscard]] std::string_view levelTableOf(int charaNo);
[[nodiscard]] int levelCap(const Call& call, const Record& chara);
/// For a unit that the player owns. A character's new levels bring a skill point each.
LevelGain gainCharaExp(Player& player, int no, std::int64_t amount);
LevelGain gainAffection(Player& player, int no, std::int64_t amount);
LevelGain gainFairyExp(Player& player, int fid, std::int64_t amount);

} // namespace torva::server
