#pragma once

#include "localserver/quest/stage_rows.hpp"

namespace torva::server::quest {

enum class Code {
    Overview = 400,
    Chapter = 401,
    DailyStages = 402,
    WorldRaid = 403,
    RaidRanking = 404,
    CharaStages = 407,
    Tower = 408,
    TowerRestore = 409,
    DailyRestore = 410,
    Run = 500,
    UseDish = 502,
    QuickClear = 614,
    EventQuickClear = 615,
    EventEntrance = 1600,
    EventStages = 1601,
};

void installCampaign(Registry& registry);
void installQuickClear(Registry& registry);
void installTower(Registry& registry);
void installEvents(Registry& registry);
void installWorldRaid(Registry& registry);
void installRuns(Registry& registry);

/// `new_chapter` and `new_stage`: the first main stage that has not been cleared, or else the last.
[[nodiscard]] Record userStage(Player& player);

/// The row of `event_master` whose days of the month include today; absent when there is none.
[[nodiscard]] Record runningEvent(const Call& call);
[[nodiscard]] std::vector<Record> runningStages(const Call& call, BattleKind kind);

/// The tower's `tower_user`, `tower_info` and `stage_data`.
[[nodiscard]] Record describeTower(Player& player);

/// A host that admits through `enterStage` and lets stages with `areas` be fought one area at a time. `onResult`
/// hears the battles that end a stage.
[[nodiscard]] BattleHost stageHost(decltype(BattleHost::onResult) onResult = {});

} // namespace torva::server::quest
