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

} // namespace torva::old::battle
