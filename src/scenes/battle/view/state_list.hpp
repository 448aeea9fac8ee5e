#pragma once

#include "platform/node.hpp"
#include "scenes/battle/rules/display_rules.hpp"

/// A unit's buffs and states, as a row of icons and as a list.
namespace torva::battle {

/// Replaces what the row holds. The first icon stands at its origin; a second line, when needed, at `nextLineY`.
void drawStateRow(Group row, const std::vector<StateLine>& lines, double nextLineY);

/// A tap on its backdrop closes it.
Group openStateWindow(const std::vector<StateLine>& lines);

} // namespace torva::battle
