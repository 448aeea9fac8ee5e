#pragma once

#include "platform/node.hpp"
#include "scenes/menu/rules/mission_kind.hpp"

namespace torva::menu {

struct MissionMenuOptions {
    Node badge; ///< Of the head bar's button; hidden once nothing is left to claim.
    /// The event board stands alone, and its way back leads to the quest scene.
    bool eventHide = false;
    /// Runs once the view that the reply names has been built.
    Action onShown;
};

/// Asks for that kind's list, and shows the view that the reply names in place of the one that stands.
void missionMenu(MissionKind kind, MissionMenuOptions options = {});

} // namespace torva::menu
