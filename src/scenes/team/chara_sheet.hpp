#pragma once

#include "toolkit/layout.hpp"

namespace torva::team {

/// Draws a member's sheet, on which its equipment, booster and avatar are changed, into the emptied `statusGroup`.
///
/// The layout gives the places `equip1` to `equip4`, `equipSp`, `activeSkill` and `passiveSkill`, and the button
/// `avatar`; the texts stand relative to `equip1`, as in "scene_team_setting". The sheet never patches itself: after a
/// change it calls `teamSetting`, which is to fetch the member again. Gives true for an empty member.
bool makeCharaInfo(Group statusGroup, const Layout& layout, const Record& member, Action teamSetting);

} // namespace torva::team
