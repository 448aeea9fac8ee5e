#pragma once

#include "core/reply.hpp"
#include "core/upcalls.hpp"
#include "platform/node.hpp"
#include "scenes/common/team/team_model.hpp"

namespace torva::team {

struct LevelUpPanel {
    Group host;
    Group statusGroup; ///< Shows the unit's status card, and is redrawn after every success.
    Record levels;
    Record items;
    Record detail; ///< The reply of the unit's detail request.
    Record unit;
    OnReply onRaised;
};

struct ProtagonistScreen {
    int teamNumber = 0; ///< Sent in the screen's requests.
    Record protagonist;
    Group mainGroup;
    Group bgGroup;
    Node hideGroup; ///< Hidden while the screen stands.
    TeamAddress team;
    Action backFunc;
};

/// The screens on which units grow, as the team scene and its panels open them.
struct GrowthScreens {
    /// The character list. `onClosed` runs at its back button.
    Upcall<void(Action onClosed)> charaSelectMenu;
    Upcall<void(const Record& booster, Action onClosed)> equipSpEnhance;
    Upcall<void(const LevelUpPanel&)> levelUpWindow;
    Upcall<void(const ProtagonistScreen&)> playerCharaSetting;
};

} // namespace torva::team
