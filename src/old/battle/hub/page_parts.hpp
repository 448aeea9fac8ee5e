#pragma once

#include "old/common/frame/navigator.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

/// The pieces that the hub's pages share.
namespace torva::old::battle {

/// A background over the whole portrait screen, centred on the parent's origin, that swallows taps and touches.
Image pageBackground(Group parent, std::string_view path);
/// The title plate with its text.
Group titlePlate(Group parent, std::string_view text, Point at);
/// Greys a picture, or every picture of a group.
void greyOut(Node node);
/// The parent's origin on the screen at the centre of the portrait screen.
[[nodiscard]] Group centredPage(Group parent, std::string_view name);

/// Where the tutorial's last guide waits for the commander's level, the way to the main rounds that bring it: a finger
/// at the control that leads on (a place of the parent). Nothing is veiled, so that the hub's other ways, the units and
/// the squads among them, stay open.
void leadOn(Group parent, Point at);
/// The guide's line for the page, placed on the screen as `place` says, at the back of `behind`: every control of the
/// page and every window over it stands in front of the line, so that none lies hidden under it. It ends with the
/// scene.
void leadLine(Group behind, std::string_view line, const NaviOptions& place);

} // namespace torva::old::battle
