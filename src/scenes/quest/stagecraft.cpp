/*
 * Builds the shared pieces of the quest scenes: the ground and its two groups, the background
 * picture, the error exit and scrolling lists. A list takes two steps, first `newListContent`,
 * then `makeScrollable` on the group it returned.
 */
#include "scenes/quest/stagecraft.hpp"

#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::quest {

SceneGroups newSceneGroups(Group root) {
    newShade(root, 1);
    // Members are initialised in order, so `bg` is created before `main`.
    return {.bg = newGroup(root), .main = newGroup(root)};
}

Shape newShade(Group parent, double alpha) {
    return newRect(parent, 2 * screen::width, 2 * screen::height).at(screen::center).filled(black).withAlpha(alpha);
}

Image addBackground(Group parent, const Record& name) {
    return setImage(parent, fmt::format("image/document/bg/{}.png", name.text())).at(screen::center);
}

void leaveWithError(std::string_view scene, const Reply& reply) {
    gm().setViewWhenFree(scene);
    makeNotice(reply.errorText());
}

void releaseDevice() {
    keyboard::release();
    device::setIdleTimer(true);
}

Group newListContent(Group parent, Point top) {
    // The outer group holds the place and later serves as the mask; the inner one is returned, and
    // its parent is what `makeScrollable` relies on.
    return newGroup(newGroup(parent).at(top));
}

ScrollView makeScrollable(Group content, Size size, const ScrollBar& bar) {
    return sc::set({.group = content,
                    .maskGroup = content.parent(),
                    .controlRect = {0, 0, size.width, size.height},
                    .scroll = bar});
}

} // namespace torva::quest
