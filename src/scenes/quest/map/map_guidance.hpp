#pragma once

#include "platform/owner.hpp"

namespace torva::quest {

enum class MapMoment { Opened, DishesOpened, DishChosen, DishTried, DishesClosed };

/// Gives the lesson that the tutorial state has for that moment on the map, if it has one.
void guideOnMap(Owner owner, MapMoment moment);

} // namespace torva::quest
