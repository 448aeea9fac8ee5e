#pragma once

#include "scenes/quest/hub/visit.hpp"
#include "scenes/quest/rules/stage_offer.hpp"

/// Two ways to choose a stage. Both empty the host, list the rows under the positions 1, 2, 3 and so on, and show the
/// panel of the chosen one. A main stage is named by its row of the label difficulty.
namespace torva::quest {

/// Entries on a curve, along which a vertical drag slides them.
void makeStageCurveList(QuestVisit& visit, Group host, const Record& rows, StageKind kind, int labelDifficulty = 1);
/// Entries on an ellipse, which a circular drag turns.
void makeStageDial(QuestVisit& visit, Group host, const Record& rows, StageKind kind, int labelDifficulty = 1);

} // namespace torva::quest
