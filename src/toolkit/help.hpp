#pragma once

#include "base/record.hpp"

namespace torva {

/// The tabbed help panel, from a list of tabs as the server sends it: each has a `name` and a `text`.
void showHelp(const Record& tabs);

} // namespace torva
