#pragma once

#include "base/record.hpp"

#include <string>
#include <vector>

namespace torva {

/// The text of that number in the player's language, with the parameters in place of "{1}" and "{2}"; "" when the
/// table has no such row. `getTextData(2007, {3})` is "残り3回".
[[nodiscard]] std::string getTextData(int id = 1001, const std::vector<Record>& parameters = {});

} // namespace torva
