#pragma once

#include "localserver/handler.hpp"

/// What the earlier unit growth keeps of an earlier account, in its feature state "growth": the equipment pieces by
/// their `eid`, and beside the units of the account (`partners`) their grade, affection, avatar and worn pieces.
namespace torva::server::old {

inline constexpr std::string_view growthData = "old/growth/holdings.json";

/// The pieces by `eid`: `eid`, `resid`, `status`, `hidden`, `equip_num`, `strenlevel`, `mixlevel`, `pid`, `slot`.
[[nodiscard]] Record growthEquips(Player& player);
/// A unit of the account by its `pid`, completed with the fields of the unit scene; absent when it has none.
[[nodiscard]] Record growthUnit(Player& player, std::int64_t pid);
/// The unit as the unit list sends it: its grade, statuses and their shares, skills, worn pieces and affection.
[[nodiscard]] Record unitRow(Player& player, const Record& unit);
/// A piece's statuses at its strengthening level, each with its value one level on (`next_strenVal`) and after a
/// composition, which leaves it (`next_mixVal`).
[[nodiscard]] Record pieceStatus(Call& call, int resid, int strenlevel);
/// A new piece, worn by nobody.
Record addPiece(Player& player, int resid, int strenlevel = 1, int equipNum = 1);
/// The stack record of an item as the earlier scenes file it, with its instance id `itid`.
[[nodiscard]] Record itemStack(Player& player, int no);

/// A new account's: the gift box that its tutorial opens in the warehouse, and a few candies.
void giveStarterGrowth(Player& player);
/// The veteran's growth holdings: candies, boxes, materials, data, avatars and equipment.
void giveVeteranGrowth(Player& player);

} // namespace torva::server::old
