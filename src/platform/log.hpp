#pragma once

#include <string_view>

namespace torva {

/// Writes a line of debug output to standard error, when debug output is on; it starts off.
void print(std::string_view line);
void setDebugOutput(bool on);

} // namespace torva
