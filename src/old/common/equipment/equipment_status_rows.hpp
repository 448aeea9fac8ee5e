#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

/// One status row of the earlier composition and strengthening: the square, the status name in cyan, the value now and
/// the value after, the rise in yellow and the arrow between.
namespace torva::old {

/// The row's left edge at (x, y) of the parent; `next` names the field of the value after ("next_mixVal",
/// "next_strenVal"). The parts are drawn at that scale.
void addEquipmentStatusRow(Group parent, const Record& entry, std::string_view next, Point at, double scale);

} // namespace torva::old
