#pragma once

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
/// at the control that leads on (a place of the parent) and, unless empty, the guide's line for the page, its box
/// centred at that height of the screen. Nothing is veiled, so that the hub's other ways, the units and the squads
/// among them, stay open.
void leadOn(Group parent, Point at, std::string_view line = {}, double lineY = 0);

} // namespace torva::old::battle
