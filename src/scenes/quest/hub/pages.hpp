#pragma once

#include "scenes/quest/hub/visit.hpp"
#include "toolkit/dialog.hpp"

/// The pages of the quest scene. Each asks the server, and takes the place of what stands once it has its answer.
namespace torva::quest {

/// Without a chapter, the post's or else the player's newest.
void openMainStage(QuestVisit& visit, std::optional<int> chapterNo = {});
void openDailyStage(QuestVisit& visit);
/// Lets the player choose the character in that window; without one, the post names the character.
void openCharaStage(QuestVisit& visit, std::optional<CheckWindow> chooser = {});
void openTowerStage(QuestVisit& visit);
void openEventStage(QuestVisit& visit);
void openWorldRaid(QuestVisit& visit);

} // namespace torva::quest
