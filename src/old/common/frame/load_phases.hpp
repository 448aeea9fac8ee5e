#pragma once

#include "platform/owner.hpp"

/// The phases of an earlier scene's load, which its frames step: entered (0), asking (1, and 2 after a settling frame),
/// data in (10, set by the scene when its replies have come) and shown (20).
namespace torva::old {

struct LoadSteps {
    /// Lets one frame pass before the asking, for a scene whose entry is still being drawn.
    bool settleFirst = false;
    Action load;
    Action show; ///< Once the data are in, after the loading indicator has gone.
};

/// One frame's step; gives whether the scene stood shown at the frame's start, for its own work of a frame.
bool stepLoadPhases(int& phase, const LoadSteps& steps);

} // namespace torva::old
