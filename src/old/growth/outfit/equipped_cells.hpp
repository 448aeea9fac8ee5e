#pragma once

#include "old/growth/outfit/rules/outfit.hpp"
#include "platform/display.hpp"

/// The four status cells of a piece, two by two, shared by the slot panels and the selection.
namespace torva::old::growth::outfit {

/// The first four rows of `status`, each its label and its value under the bonus in sprite digits; the cells of an
/// empty slot stay blank. `at` is the top-left cell's left edge.
void drawStatusCells(Group parent, const Record& status, Bonus bonus, Point at);

} // namespace torva::old::growth::outfit
