/*
 * Draws the small parts that the guild's pages share: texts, strips, buttons, backgrounds, a
 * scrolling list and a switch among bars. Most functions create one node under the given parent
 * and return it for further styling. BarSwitch alone keeps state, namely its bars with their
 * actions, in the order in which they were added.
 */
#include "scenes/guild/widgets.hpp"

#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/particle.hpp"

namespace torva::guild {

Text newCaption(Group parent, std::string_view text, double size, Point center) {
    return newText(parent, text, {.size = size, .color = white}).at(center);
}

Text newFigure(Group parent, std::string_view text, double size, Point right, Color color) {
    return newText(parent, text, {.size = size, .color = color}).anchored(anchor::right).at(right);
}

// Gets no position here; placing it is left to the caller.
Text newOutlined(Group parent, std::string_view text, double size, Color color) {
    return newText(parent, text, {.size = size, .color = color, .outline = outlineFull});
}

Shape newStrip(Group parent, double width, double height, double opacity) {
    return newRect(parent, width, height).filled(black.withAlpha(opacity));
}

Shape newSeparator(Group parent, double width, double y) {
    return newRect(parent, width, 1).at(0, y).filled(grey(0.5, 0.7));
}

// Calls `drawRow` once per record, in order and before returning, so the function need not outlive
// the call.
ScrollView newRowList(Group parent, const RowList& list, const std::vector<Record>& records,
                      const std::function<void(Group row, const Record& record)>& drawRow) {
    constexpr double scrollViewMargin = 5;
    const Group host = newGroup(parent);
    // The rows have a group of their own inside the host, so they can scroll while the masking
    // host stays in place.
    const Group rows = newGroup(host).at(list.area.x, list.area.top - scrollViewMargin);
    double bottom = 0;
    for (const Record& record : records) {
        // `bottom` is the row's upper edge at this point, and half a pitch leads to its centre:
        // with a pitch of 50 the rows stand at 25, 75 and 125.
        drawRow(newGroup(rows).at(0, bottom + list.pitch / 2), record);
        bottom += list.pitch;
    }
    // Gives the list its full length, however little of its pitch a row fills.
    newRect(rows, 1, bottom).anchored(anchor::top).filled(transparent);
    return sc::set({.group = rows, .maskGroup = host, .controlRect = list.area, .scroll = list.bar});
}

void BarSwitch::add(Button bar, Action onSelect) {
    // The size before the insertion is the new bar's index. The handler keeps an index because
    // growing the vector moves its elements, and it keeps `this`, so the switch must also stay at
    // its address.
    bar.onPress([this, index = bars_.size()] { select(index); });
    bars_.emplace_back(bar, std::move(onSelect));
}

// Adding a bar neither lights it nor runs its action; the first call here does both. The index
// must be below the number of bars added.
void BarSwitch::select(std::size_t index) const {
    const auto& [chosen, onSelect] = bars_[index];
    for (const auto& [bar, action] : bars_) {
        setTouchFlag(bar, bar != chosen);
        bar.text().setFill(bar == chosen ? rgb(0, 255, 255) : white);
    }
    // Runs after all bars are updated. The action must not add bars, as `onSelect` refers to an
    // element of the vector.
    onSelect();
}

// Names files in the folder that openIconPicker counts, so the two paths must change together.
std::string guildIconPath(int icon) {
    return fmt::format("image/document/icon/union/uni_icon{}.png", icon);
}

Image newPen(Group parent, Action onPress) {
    const Image pen = setImage(parent, "image/ui/player_profile_write.png").named("pen");
    Push(pen, std::move(onPress));
    return pen;
}

Button newChangeButton(Group parent, Action onPress) {
    return makeGeneralButton(parent, "image/ui/btn_buy1.png", "変更", {.size = 18})
        .scaledBy(0.55)
        .onPress(std::move(onPress));
}

void addMenuBackground(Group parent) {
    setImage(parent, "image/ui/bg/menu_bg.png").at(screen::center);
}

void addDriftingLights(Group parent) {
    newParticle(parent, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png").at(screen::center);
}

void showBackButtonOnly(Action backFunc) {
    makeGlobalMenu("guild",
                   {.topHide = true, .sideHide = true, .sideHideGuild = true, .backFunc = std::move(backFunc)});
}

} // namespace torva::guild
