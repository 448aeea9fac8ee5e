/*
 * Gives developer scenes their common page and buttons; the caller adds its own content to the
 * group that is returned.
 */
#include "debuglua/tool_page.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/label.hpp"

namespace torva::debuglua {

Group newToolPage(Group parent, std::string_view heading, std::string_view hint) {
    makeGlobalMenu(MenuMode::Del);
    const Group page = newGroup(parent);
    // Made before the heading and the hint so that they lie on top of it.
    newRect(page, screen::width, screen::height).at(screen::center).filled(toolGround);
    const Image back = setBackButton(page, [] { gm().setView("mode_title"); }).named("back");
    const Text title = newLabel(page, heading, 16, rightOf(back, 8));
    const Point hintPlace = rightOf(title, 12);
    // The hint gets what is left of the row, less a margin of 10, so a longer heading narrows it.
    newLabel(page, hint, 10, hintPlace, toolHint).fitWidth(screen::width - hintPlace.x - 10);
    return page;
}

Button newToolButton(Group parent, std::string_view caption, Size size, Action action) {
    return makeRectButton(parent, caption, {.width = size.width, .height = size.height, .fill = toolPlate, .size = 11})
        .onPress(std::move(action));
}

} // namespace torva::debuglua
