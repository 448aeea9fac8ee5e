#pragma once

#include "scenes/quest/hub/visit.hpp"

namespace torva::quest {

/// Shows one boss stage of a raid event, in place of what the host and `detailGroup` hold.
void makeRaidEventView(QuestVisit& visit, Group host, const Record& shown, const Record& stages);

/// From a list of tabs, each with a `name` and a `text`.
void showRaidEventHelp(const Record& tabs);

} // namespace torva::quest
