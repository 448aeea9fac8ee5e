#pragma once

#include "core/reply.hpp"
#include "platform/node.hpp"

namespace torva::team {

struct LevelUpPanel {
    Group host;
    /// Shows the unit's status card, and is redrawn after every success. Without it the panel is laid out wider.
    Group statusGroup;
    Record levels;
    Record items;
    Record detail; ///< The reply of the unit's detail request.
    Record unit;
    OnReply onRaised;
};

/// Builds into the host the controls that feed experience items to a character, a class or a booster. They build
/// themselves again after each success.
void levelUpWindow(const LevelUpPanel& panel);

} // namespace torva::team
