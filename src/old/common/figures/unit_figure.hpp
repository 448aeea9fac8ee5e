#pragma once

#include "platform/node.hpp"

#include <string>

/// A unit standing in an earlier scene.
namespace torva::old {

struct UnitFigureOptions {
    double scale = 0.1; ///< Of a skeleton; frames and stills stand at half scale times `scale` * 10.
    std::string animation = "idle";
    /// Still figures when false, as the player's choice `animationMode` asks.
    bool animated = true;
};

/// The model's skeleton when it has been downloaded, else its idle frames (the first one alone for still figures).
/// The figure's foot is at the group's origin. A model with neither gives an empty group.
Group newUnitFigure(Group parent, std::string_view model, const UnitFigureOptions& options = {});

} // namespace torva::old
