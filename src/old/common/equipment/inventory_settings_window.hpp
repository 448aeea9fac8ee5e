#pragma once

#include "base/record.hpp"

#include <functional>
#include <string>

/// The display settings of the earlier inventory: sort field and direction, hidden rarities, attributes and
/// equipment types, and the number of columns. "OK" saves every list's settings and rebuilds the grid on a change.
namespace torva::old {

/// The sort keys that a list offers, each {title, field}.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> inventorySortKeys(bool equipList);

/// Opens the window over `settings` (every list's, changed in place only by "OK") for the list `name`.
void openInventorySettings(Record settings, std::string name, bool equipList, std::function<void()> rebuild);

} // namespace torva::old
