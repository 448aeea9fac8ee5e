#pragma once

#include "base/record.hpp"

#include <string>
#include <vector>

/// The earlier views' texts: many of their numbers have no row in the text table yet, and show the view's own words.
namespace torva::old {

/// The text table's wording of that number, or the fallback while it has none; "{1}" and "{2}" in either take the
/// parameters.
[[nodiscard]] std::string textOr(int id, std::string_view fallback, const std::vector<Record>& parameters = {});

} // namespace torva::old
