/*
 * Connects the team feature to the rest of the game: it registers the scene under its mode name
 * and fills the slots through which shared code opens this feature's windows.
 */
#include "scenes/team/install.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/common/units/chara_popup.hpp"
#include "scenes/common/units/growth_windows.hpp"
#include "scenes/common/units/select_menu/select_menu.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/team/growth/skill_window.hpp"
#include "scenes/team/growth/unit_overlay.hpp"
#include "scenes/team/team_scene.hpp"

namespace torva::team {

void install() {
    gm().add<TeamScene>("mode_team");
    upcalls<UnitPopups>().charaInfoStatus = charaInfoStatus;
    upcalls<UnitPopups>().skillStatusWindow = skillStatusWindow;
    // The lambda is needed because `showCharaImage` has a third parameter, and a default argument
    // is lost when a function is called through a pointer.
    upcalls<GrowthWindows>().showCharaImage = [](IconKind kind, const Record& unit) { showCharaImage(kind, unit); };
    upcalls<GrowthWindows>().skillLevelUp = skillLevelUp;
    // The way back is the side menu's button, which the head bar has set.
    upcalls<BagWindows>().openItemList = [](const Action&) { makeSelectMenu(layers().camera, SelectList::Item); };
}

} // namespace torva::team
