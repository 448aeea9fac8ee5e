#pragma once

#include "localserver/handler.hpp"

/// The earlier account's squads, kept in its feature state "squads": `teams` by squad number, each with `team_id`,
/// `team_pid` and `team_no` (six slots, -1 when empty); `hp`, the HP state of a squad (none while no run keeps it);
/// `rest`, the start of each unit's rest after a union sortie; and `challenge`, above 0 while an event run goes on.
namespace torva::server::old {

inline constexpr std::string_view squadsData = "old/growth/squads.json";
inline constexpr int squadSlots = 6;

/// The number that a unit shows: its avatar's when it wears one.
[[nodiscard]] std::int64_t shownUnitNo(Player& player, const Record& unit);

/// A squad by its number; absent when the account has no squad of that number.
[[nodiscard]] Record earlierSquad(Player& player, int team);

/// The squads, made at first use: the first squad holds the account's first units, the others stand empty.
[[nodiscard]] Record earlierSquads(Player& player);
/// Seats the units of those `pid`s in the squad's slots, in their order; the slots beyond them stand empty.
void fillSquadSlots(Player& player, Record team, const std::vector<std::int64_t>& pids);

} // namespace torva::server::old
