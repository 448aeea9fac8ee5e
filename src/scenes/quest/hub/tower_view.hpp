#pragma once

#include "scenes/quest/hub/visit.hpp"

namespace torva::quest {

struct Tower {
    Record progress; ///< `now_stage`, `new_stage` and `battle_times`.
    Record settings; ///< `max_stage` and `continue_cost`.
    Record floors;   ///< By number.
};

/// Shows the floor `now_stage`: the ladder in the host, and its details in `detailGroup`. The ladder glides to its
/// place from the path parameter `defTime`.
void makeTowerView(QuestVisit& visit, Group host, const Tower& tower, double defTime = 0.5);

} // namespace torva::quest
