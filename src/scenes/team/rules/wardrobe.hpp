#pragma once

#include "base/record.hpp"

/// What a member wears, and what of the player's it could wear instead.
namespace torva::team {

/// The entry of the member's `equip` in that slot; absent when the slot is empty.
[[nodiscard]] Record wornInSlot(const Record& member, int slot);
/// Those that suit the slot and the member, but for what it wears already. What others wear stays in.
[[nodiscard]] std::vector<Record> equipCandidates(const Record& equips, const Record& member, int slot);
/// All but the one whose field holds that value.
[[nodiscard]] std::vector<Record> allExcept(const Record& units, std::string_view field, const Record& value);
/// The names of the ailments that the member resists at all.
[[nodiscard]] std::vector<std::string> resistedAilments(const Record& member);

} // namespace torva::team
