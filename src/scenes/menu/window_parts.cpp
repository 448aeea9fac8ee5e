/*
 * Supplies the parts that menu windows share: a window that goes away with its scene, a title, a
 * scrolling list of rows and a reward icon.
 */
#include "scenes/menu/window_parts.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "toolkit/label.hpp"

namespace torva::menu {
namespace {

/// How far a scroll view lowers its content.
constexpr double scrollInset = 5;

} // namespace

FullScreenWindow openSceneWindow(FullScreenWindowOptions options) {
    options.layer = layers().front_ui;
    const FullScreenWindow window = openFullScreenWindow(std::move(options));
    endWithScene(window);
    return window;
}

void endWithScene(Node window) {
    // The visit is taken when this is called, so call it while the scene that the window belongs
    // to is current. Each frame then checks whether that visit still lives.
    onFrame(window, [window, visit = gm().visit()] {
        if (!visit.alive()) window.remove();
    });
}

void addWindowTitle(Group window, std::string_view title) {
    // Of the screen's shape that shows, as the window itself.
    const Point corner{-screen::middle().x, -screen::middle().y + 20};
    setImage(window, "image/ui/menu_title.png").anchored(anchor::left).at(corner);
    newLabel(window, title, 15, corner + Point{20, 0});
}

Group newRowList(Group parent, const RowListOptions& options, int count, const std::function<void(Group, int)>& draw) {
    const Bounds& area = options.area;
    const double firstY = options.firstY > 0 ? options.firstY : options.pitch / 2;
    // From the top to half a pitch below the last centre: 5 rows of 40 with the default `firstY`
    // of 20 give 20 + 4.5 * 40 = 200. An empty list gives 0, which the strip below raises to 1.
    const double length = firstY + (count - 0.5) * options.pitch;
    const Group host = newGroup(parent);
    const Group rows = newGroup(host).at(options.x.value_or(area.center().x), area.top - scrollInset);
    // The view measures its content, and the margins belong to it.
    newRect(rows, 1, std::max(length, 1.0)).anchored(anchor::top).filled(transparent);
    for (int index = 0; index < count; ++index)
        draw(newGroup(rows).at(0, firstY + index * options.pitch), index);
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {area.center().x, area.top, area.width(), area.height()},
             .scroll = options.bar});
    return host;
}

Icon newRewardIcon(Group parent, const Record& reward, bool showInfo) {
    // Reward fields count from 1; without a third one the icon is an item's.
    const auto kind = static_cast<IconKind>(reward[3].integer(static_cast<int>(IconKind::Item)));
    return newIcon(parent, reward[1], kind,
                   {.count = reward[2].number(), .showInfo = showInfo, .gradePos = gradeBesideCount});
}

} // namespace torva::menu
