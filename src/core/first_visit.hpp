#pragma once

#include "base/record.hpp"

/// Which screens have shown their first-visit help: "arena", "gacha", "quest" and so on.
namespace torva {

/// Absent until it is loaded.
[[nodiscard]] Record& PAGE_TUTORIAL_FLAG();
/// Reads the selected server's flags; the title does so.
void loadPageTutorialFlags();
/// Whether the tutorial is over and that screen's help has not been shown.
[[nodiscard]] bool firstVisitHelpDue(std::string_view screen);
/// Sets the flag and saves them all.
void markFirstVisitHelpSeen(std::string_view screen);

} // namespace torva
