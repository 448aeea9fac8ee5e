#pragma once

#include "scenes/quest/hub/visit.hpp"

namespace torva::quest {

/// Builds the hub's buttons, with the special operations as a second level behind one of them.
void showHubMenu(QuestVisit& visit);

} // namespace torva::quest
