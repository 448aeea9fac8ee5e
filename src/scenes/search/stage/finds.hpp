#pragma once

#include "scenes/search/stage/area_stage.hpp"

/// The two events in which the client picks from the area's list, and the server grants.
namespace torva::search {

void searchItem(AreaStage& stage);
/// Meeting a booster advances its analysis, at the end of which it is granted.
void searchFairy(AreaStage& stage);

} // namespace torva::search
