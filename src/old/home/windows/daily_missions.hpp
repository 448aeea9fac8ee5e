#pragma once

#include "base/record.hpp"

namespace torva::old::home {

class HomeScene;

/// Asks for the day's missions (4716) and the table `daily_missions`, then opens the window in the scene's
/// `mainGroup`. A refused list shows its error and opens nothing.
void openDailyMissions(HomeScene& scene);

/// Where the popup button of an unfinished mission leads: its caption, scene and post; no scene when the kind has
/// none, and the button then stays grey.
struct MissionGoTo {
    std::string caption;
    std::string scene;
    Record post;
};
[[nodiscard]] MissionGoTo missionGoTo(int type);

} // namespace torva::old::home
