#pragma once

#include "base/record.hpp"

/// Records on the debug output.
namespace torva {

/// "string", "number", "boolean", "table" or "nil".
[[nodiscard]] std::string_view typeOf(const Record& value);

/// The plain fields of each level on one line, after that level's nested tables.
void var_dump(const Record& value);
/// Each field on a line of its own.
void pr(const Record& value);

} // namespace torva
