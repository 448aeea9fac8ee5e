#pragma once

#include <string>
#include <string_view>

/// The system's clipboard; a run without a window has one of its own.
namespace torva::clipboard {

void setText(std::string_view text);
[[nodiscard]] std::string text();

} // namespace torva::clipboard
