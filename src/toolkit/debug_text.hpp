#pragma once

#include "base/record.hpp"

/// A trace on the screen, for following the store on a device without a console.
namespace torva {

/// Adds a line above everything. Outside sandbox builds it draws nothing, and gives true.
bool tarsel_drawText(const Record& text = {});
void tarsel_deleteText();

} // namespace torva
