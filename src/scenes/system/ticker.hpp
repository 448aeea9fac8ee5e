#pragma once

#include <string_view>

namespace torva::system_views {

/// Runs the server's system message across the screen, above all scenes, until the message is empty. A ticker that is
/// running keeps its text.
void updateTicker(std::string_view message);

} // namespace torva::system_views
