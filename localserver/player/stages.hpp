#pragma once

#include "localserver/frame/battle_host.hpp"
#include "localserver/player/teams.hpp"

/// The stages of the table `battle_stage`, their enemies, and what a player has won on them.
namespace torva::server {

/// The `kind` of a stage's row: "main", "daily", "event", "tower", "event_raid" and so on.
[[nodiscard]] std::string_view stageKindName(BattleKind kind);
/// Copies of the rows, by ascending number.
[[nodiscard]] std::vector<Record> stagesOf(const Call& call, BattleKind kind);
/// Absent when there is no such stage of that kind.
[[nodiscard]] Record findStage(const Call& call, BattleKind kind, int no);

/// A row of `battle_enemy` at that level, as a battle's unit data; absent when there is none.
[[nodiscard]] Record enemyRecord(const Call& call, int no, int level);
/// The stage's waves as a battle's `wave_info`.
[[nodiscard]] Record waveRecords(const Call& call, const Record& stage);

[[nodiscard]] int timesCleared(Player& player, int stageNo);
/// Counts clears without granting or announcing anything.
void markCleared(Player& player, int stageNo, int times = 1);

/// Grants what that many wins of the stage bring, counts and announces them, and answers the fields that the result
/// and reward windows read. Fuel is not charged here, and `new_items` is the caller's to add.
[[nodiscard]] Record grantVictory(Player& player, const Record& stage, const Team& team, int times = 1);
/// Draws a list of [number, count, percent] that many times; a row without a percent always drops.
[[nodiscard]] std::vector<Goods> drawDrops(Call& call, const Record& drops, int times = 1);

} // namespace torva::server
