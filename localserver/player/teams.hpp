#pragma once

#include "localserver/player/player.hpp"
#include "protocol/team.hpp"

#include <array>

/// The player's teams, several of each type.
namespace torva::server {

using TeamType = protocol::team::TeamType;

enum class Row { Front = 1, Back };

struct TeamSlot {
    int charaNo = 0; ///< 0 when empty.
    Row row = Row::Front;
    bool skillAuto = true;
};

using Team = std::array<TeamSlot, 4>;

/// Nothing for a number that is no team type.
[[nodiscard]] std::optional<TeamType> teamTypeOf(int number);
/// Teams are numbered from 1 to this.
[[nodiscard]] int teamCount(TeamType type);

/// Empty when it was never set, or does not exist.
[[nodiscard]] Team loadTeam(Player& player, TeamType type, int teamNo = 1);
/// Refuses a team that does not exist, a character that is not owned, and one that stands twice.
[[nodiscard]] Refused saveTeam(Player& player, TeamType type, int teamNo, const Team& team);
[[nodiscard]] std::vector<int> membersOf(const Team& team);

/// The list of slot records that the team screens show; an empty slot is an empty record.
[[nodiscard]] Record teamRecords(Player& player, const Team& team);
/// A battle's `team_data`: the members by slot number, with their rows as "front" and "back".
[[nodiscard]] Record battleTeam(Player& player, const Team& team);
[[nodiscard]] int teamPower(Player& player, const Team& team);

/// How a player shows in lists, as their `user_data`: `uid`, `name`, `lv`, `icon`, `icon_type`, the seconds since the
/// `last_login`, and the `total_fp` of the first quest team.
[[nodiscard]] Record playerCard(Player& player);

} // namespace torva::server
