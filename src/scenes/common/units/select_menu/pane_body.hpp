#pragma once

#include "scenes/common/units/select_menu/select_menu.hpp"

namespace torva::select_menu {

/// What stands under the status panel: a unit's skills, a piece's abilities, a thing's description.
void drawPaneBody(Group body, SelectList type, const Record& unit);

/// A text of the table in brackets, from its left edge.
Text addHeading(Group parent, int textNo, Point left);

/// The sign of an equipment type.
Image newSilhouette(Group parent, int equipType, double scale);

} // namespace torva::select_menu
