#pragma once

#include "platform/display.hpp"

namespace torva::home {

/// A group above all layers that nevertheless ends with the scene's own group.
inline Group newOverlay(Group sceneRoot) {
    const Group overlay = newGroup(stage());
    sceneRoot.onRemove([overlay] { overlay.remove(); });
    return overlay;
}

} // namespace torva::home
