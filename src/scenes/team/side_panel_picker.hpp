#pragma once

#include "scenes/common/team/team_picker.hpp"

namespace torva::team {

struct SidePanelOptions {
    TeamPickerOptions sortie;
    std::optional<Group> parent; ///< The scene's group when not given.
    Point position = screen::center;
    std::string bgPath; ///< In place of the grey backdrop.
    bool bgHide = false;
    bool itemHide = false; ///< Hides the side window with its buttons.
};

/// The team picker as a panel beside a window of buttons. It fills its slots through the select menu, which it builds
/// into the scene's group, as it does the protagonist's screen.
TeamPicker _teamSetUp(Group sceneGroup, TeamType type, SidePanelOptions options = {});

} // namespace torva::team
