#pragma once

#include "platform/node.hpp"

namespace torva::search {

struct PointRow {
    int points = 0;
    std::optional<double> teamPower;
    /// Lays the slots out level at this height, as the map does; the stage's follow the slope of its console.
    std::optional<double> y;
};

/// Empties the group and draws the search points, the team's power and the console's labels into it.
void drawPointRow(Group parent, const PointRow& row);

} // namespace torva::search
