#pragma once

#include "scenes/search/stage/area_stage.hpp"

namespace torva::search {

/// Brings the area's boss on. Its hit points live here alone: the server hears of each hit, and of the kill.
void searchBoss(AreaStage& stage);

} // namespace torva::search
