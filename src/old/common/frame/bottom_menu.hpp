#pragma once

#include "platform/node.hpp"

#include <optional>
#include <string>
#include <vector>

/// The earlier bottom menu: five buttons along the foot of the portrait screen, on a bar the setting `FOOTER_HEIGHT`
/// high, under the holes of the earlier tutorial's pointers (the stage button at the centre, the warehouse 65 to the
/// left of it and the units 63 to the right, 40 above the bottom edge). The buttons need 72 of it.
namespace torva::old {

struct BottomMenuEntry {
    std::string page; ///< The key that a scene passes as its own page.
    std::string label;
    std::string scene; ///< Switched to without a post.
    std::string glyph; ///< The file "image/ui/old/footer_<glyph>.png".
};

/// Left to right: home, warehouse, stage, units, base.
[[nodiscard]] const std::vector<BottomMenuEntry>& bottomMenuEntries();

/// On `front_ui`, in place of the one there. The button of the page `current` is lit and does nothing. In the states
/// of the tutorial's guided battles the stage button opens the battle itself.
Group makeBottomMenu(std::string_view current);
void removeBottomMenu();
/// The centre of a page's button on the screen.
[[nodiscard]] Point bottomMenuButton(std::string_view page);
/// The whole cell of a page's button, which takes its presses.
[[nodiscard]] Bounds bottomMenuCell(std::string_view page);
/// The cell of the button at that point of the screen, if any.
[[nodiscard]] std::optional<Bounds> bottomMenuCellAt(Point point);

} // namespace torva::old
