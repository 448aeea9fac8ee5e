#pragma once

#include "localserver/quest/stage_rows.hpp"
#include "protocol/quest.hpp"

namespace torva::server::quest {

using Code = protocol::quest::Code;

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
