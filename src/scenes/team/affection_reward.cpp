/*
 * Shows a popup with the rewards of an affection level-up as a scrolling grid of icons. The window
 * and its captions appear even without rewards; otherwise each entry becomes one icon, placed in
 * the order that valuesByKey gives.
 */
#include "scenes/team/affection_reward.hpp"

#include "toolkit/icon.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva::team {
namespace {

constexpr int columns = 5;
constexpr double pitch = 50;

Icon newRewardIcon(Group parent, const Record& entry) {
    const Record booster = entry[3];
    // A collection under index 3 makes the entry a booster, drawn from that record; otherwise the
    // icon shows the count under index 2.
    if (booster.isCollection())
        return newIcon(parent, entry[1], IconKind::Fairy, {.record = booster, .showInfo = true});
    return newIcon(parent, entry[1], IconKind::Item, {.count = entry[2].number(), .showInfo = true});
}

} // namespace

void affectionReward(const Record& data) {
    const Popup popup = makePopupWindow(
        {.position = screen::center, .width = 300, .height = 170, .closeMode = CloseMode::CornerButton});
    newText(popup, "親愛度LvUP", {.size = 15, .color = white}).at(0, -65);
    newText(popup, "※報酬は直接付与されます", {.size = 8, .color = white}).at(0, -50);
    newRect(popup, 280, 120).at(0, 15).filled(black.withAlpha(0.6));
    if (data["reward"].empty()) return;

    const Group host = newGroup(popup);
    const Group icons = newGroup(host).at(0, -20);
    int place = 0;
    for (const Record& entry : data["reward"].valuesByKey()) {
        // The integer division comes first and picks the row: place 7 is column 2 of row 1, so x =
        // 2 * 50 - 100 = 0 and y = 50.
        newRewardIcon(icons, entry).at(place % columns * pitch - 100, place / columns * pitch);
        ++place;
    }
    sc::set({.group = icons, .maskGroup = host, .controlRect = {0, -40, 280, 110}, .scroll = scrollbar::normal});
}

} // namespace torva::team
