#pragma once

namespace torva::system_views {

/// Answers the scene manager's calls for named transitions, the loading animation and the tap particles.
void installSceneEffects();

} // namespace torva::system_views
