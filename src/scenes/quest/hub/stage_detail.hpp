#pragma once

#include "scenes/quest/hub/visit.hpp"
#include "scenes/quest/rules/stage_offer.hpp"

/// The panels of the selected stage. Each takes the place of what `detailGroup` holds.
namespace torva::quest {

void makeStageDetail(QuestVisit& visit, StageOffer offer);
void makeCharaStageDetail(QuestVisit& visit, const Record& stage);

} // namespace torva::quest
