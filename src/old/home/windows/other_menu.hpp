#pragma once

#include "base/record.hpp"

#include <string>
#include <vector>

namespace torva::old::home {

class HomeScene;

/// The other menu's entries in their order: the help only when the app-master record names its page.
struct OtherMenuEntry {
    std::string caption;
    std::string key; ///< Its `case`.
};
[[nodiscard]] std::vector<OtherMenuEntry> otherMenuEntries(const Record& appMasters);

/// The full-screen page of the other menu in the scene's `popupGroup`.
void openOtherMenu(HomeScene& scene);

/// The login calendar (5011) and the scenario archive (1210), which the menu opens.
void openLoginCalendar(HomeScene& scene);
void openScenarioArchive(HomeScene& scene);

} // namespace torva::old::home
