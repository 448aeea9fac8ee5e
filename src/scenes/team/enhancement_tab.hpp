#pragma once

#include "scenes/team/scene_state.hpp"

namespace torva::team {

/// What the enhancement panel hands the tab that it opens. The actions do nothing once the panel has gone.
struct EnhancementTab {
    SceneState& scene;
    Owner panel;
    Group controls; ///< Empty, around the middle of an area of 300 by 240 units.
    Record unit;
    Record detail;
    Action redraw;
    Action reloadDetail; ///< And then redraws.
    Action refreshUnit;  ///< The status card and the list's icon.
};

void drawRankUpTab(const EnhancementTab& tab);
void drawAwakeningTab(const EnhancementTab& tab);
void drawSkillTab(const EnhancementTab& tab);

} // namespace torva::team
