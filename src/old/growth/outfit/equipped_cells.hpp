#pragma once

#include "old/growth/outfit/rules/outfit.hpp"
#include "platform/display.hpp"

/// The four status cells of a piece, two by two, shared by the slot panels and the selection.
namespace torva::old::growth::outfit {

/// The first four rows of `status`, each its label and its value under the bonus in sprite digits; the cells of an
/// empty slot stay blank. `at` is the top-left cell's left edge.
void drawStatusCells(Group parent, const Record& status, Bonus bonus, Point at);

/// Lets the information window, which reads the live names, find a piece whose number a live table that is loaded
/// lacks: the earlier rows of `items` and `equips` join `item_master` and `equip_master` under their number.
void lendEarlierRows(const Record& resid);

} // namespace torva::old::growth::outfit
