#pragma once

#include "platform/node.hpp"

namespace torva {

/// A sector that grows clockwise from the top, with the circle's centre on the group's origin.
Group makePieChart(Group parent, double degrees, double radius, Color color = black, double step = 1);

} // namespace torva
