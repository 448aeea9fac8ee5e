#pragma once

#include "base/record.hpp"
#include "core/vocabulary.hpp"
#include "platform/display.hpp"

namespace torva {

struct StatusRowsStyle {
    int rowsPerColumn = 5;
    double columnWidth = 60;
    double columnGap = 4;
    double rowHeight = 10;
    double size = 8;
    Color nameColor = rgb(190, 205, 220);
    Color valueColor = white;
    double valueWidth = 30;
    /// By status type. When it is not empty each value gets its "(+n)", behind it or on a second line.
    Record bonus;
    bool bonusBelow = false;
    /// By status type: the values that a change would lead to. Those that differ are shown behind an arrow.
    Record preview;
};

/// The names and values of a unit's statuses, running down in columns. The group's origin is its top left corner.
Group newStatusRows(Group parent, const Record& unit, const std::vector<StatusType>& types,
                    const StatusRowsStyle& style = {});

/// The four statuses that a booster has.
[[nodiscard]] std::vector<StatusType> fairyStatuses();

} // namespace torva
