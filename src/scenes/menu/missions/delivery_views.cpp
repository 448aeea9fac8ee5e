/*
 * Draws a delivery request twice over: as a row of the board, and as the details panel beside it.
 * Both lay out their icons with the same helper and take the event flag from the request, which
 * changes counts, coins and buttons. Nothing here keeps state; presses go to the scene manager or
 * to the actions handed in.
 */
#include "scenes/menu/missions/delivery_views.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr int handInText = 4115;
constexpr int declineText = 6037;
// Both left edges are measured from the centre of their picture, so the negated value is the right
// edge and -2 * panelLeft, 196, is the panel's text width.
constexpr double rowLeft = -126;
constexpr double panelLeft = -98;

Icon newNeedIcon(Group parent, const Record& need, double count = 0) {
    // Numbers from firstEquipNo upwards are equipment; those below are drawn as dinners.
    const IconKind kind = need["no"].integer() >= firstEquipNo ? IconKind::Equip : IconKind::Dinner;
    return newIcon(parent, need["no"], kind, {.count = count, .gradePos = gradeBesideCount});
}

/// Fills lines of that many cells from the left; all shrink when a second line is needed.
void arrange(const std::vector<Icon>& icons, Point first, int perLine, double pitch) {
    // Rounded up: 6 icons at 5 a line make (6 + 4) / 5 = 2 lines, and a pitch of 34 becomes cells
    // of 17. The lines then lie 8.5 above and below the given point. The max keeps an empty list
    // from dividing by zero.
    const int lines = static_cast<int>(icons.size() + perLine - 1) / perLine;
    const double cell = pitch / std::max(lines, 1);
    for (int index = 0; index < std::ssize(icons); ++index)
        icons[index]
            .scaledBy((cell - 1) / iconSize)
            .at(first + Point{index % perLine * cell, (index / perLine - (lines - 1) / 2.0) * cell});
}

void drawEmptySlot(Group row, Image base) {
    base.filled(grey(0.5)).changeEffect();
    newText(row, "0時に依頼が追加されます", {.size = 12, .color = quietColor});
}

std::vector<Icon> addRowRewards(Group row, const DeliveryRequest& request) {
    newLabel(row, "報酬", 9, {rowLeft, 12}, accentColor);
    std::vector<Icon> icons;
    for (const Record& reward : request.rewards) {
        // On the normal board coins are a picture with an amount at a fixed place, and stay out of
        // the returned icons.
        if (request.event || !reward[1].is(ITEM_NO_COIN)) {
            icons.push_back(newRewardIcon(row, reward, false));
        } else {
            setImage(row, "image/ui/coin.png").at(rowLeft + 34, 12);
            newLabel(row, reward[2].text(), 12, {rowLeft + 47, 12}).fitWidth(56);
        }
    }
    // As many cells as icons, so there is always one line. Up to three icons have a pitch of 30;
    // five share the same 90 at 18 each.
    const int count = std::max(static_cast<int>(icons.size()), 3);
    arrange(icons, {rowLeft + 38, 12}, count, 90.0 / count);
    return icons;
}

std::vector<Icon> addRowNeeds(Group row, const DeliveryRequest& request) {
    newLabel(row, "納品", 9, {-8, 12}, accentColor);
    std::vector<Icon> icons;
    // Only event needs pass their quantity to the icon.
    for (const Record& need : request.needs)
        icons.push_back(newNeedIcon(row, need, request.event ? need["num"].number() : 0));
    arrange(icons, {28, 12}, 4, 29);
    return icons;
}

void addNeedLine(Group line, const Record& need, bool event) {
    Push(newNeedIcon(line, need).scaledBy(0.62).at(panelLeft + 14, 0), [] { gm().setView("mode_craft"); });
    const Record master = _getMaster(masterTableOf(need["no"].integer()), need["no"]);
    newLabel(line, requiredPrefix(need) + master["name"].text(), 11, {panelLeft + 34, -7}).fitWidth(160);
    newLabel(line, "グレード:" + master["grade"].text(), 9, {panelLeft + 34, 8}, quietColor);

    // What the player owns turns to the warning color when it is below the required number;
    // exactly enough stays white.
    const double owned = ownedCount(USER_DATA(), need, event);
    const Text caption = newLabel(line, "数:", 10, {28, 8}, quietColor);
    const Text count = newLabel(line, Record(owned).text(), 10, rightOf(caption, 2),
                                owned < need["num"].number() ? warningColor : white);
    newLabel(line, "/" + need["num"].text(), 10, rightOf(count));
}

void addPanelButtons(Group panel, bool event, const DeliveryActions& actions) {
    constexpr double y = 108;
    if (!event)
        makeGeneralButton(panel, "image/ui/Search_BTN1.png", getTextData(declineText))
            .at(-50, y)
            .onPress(actions.decline);
    // Without the decline button beside it, an event's hand-in button sits in the middle.
    makeGeneralButton(panel, "image/ui/Search_BTN3.png", getTextData(handInText))
        .at(event ? 0 : 50, y)
        .onPress(actions.handIn);
}

} // namespace

void drawDeliveryRow(Group row, const DeliveryRequest& request) {
    const Image base = setImage(row, "image/ui/delivery_base.png");
    // A closed request means an empty slot on the normal board, but a finished one on the event
    // board, which is drawn in full and stamped below.
    if (!request.open && !request.event) return drawEmptySlot(row, base);

    // An event request without a count of times left is drawn without its title.
    if (!request.event || request.timesLeft) newLabel(row, request.title, 12, {rowLeft, -18}).fitWidth(190);
    if (request.timesLeft)
        newLabel(row, fmt::format("残り{}回", *request.timesLeft), 10, {-rowLeft, -18}, fontColorY)
            .anchored(anchor::right);
    const std::vector<Icon> iconLines[] = {addRowRewards(row, request), addRowNeeds(row, request)};
    if (request.open) return;

    // Tints what the row holds so far. The stamp is added last so that it keeps its own colors.
    for (const Node part : row.children())
        part.setFill(grey(0.6));
    base.changeEffect();
    // The icons are changed one by one, beyond the tint that they get as parts of the row.
    for (const auto& icons : iconLines)
        for (const Icon icon : icons)
            icon.changeEffect();
    setImage(row, "image/ui/Dispatch_stamp1.png").scaledBy(0.8).at(84, 0);
}

Group newDeliveryDetails(Group window, const DeliveryRequest& request, const DeliveryActions& actions) {
    const Group panel = newGroup(window).at(168, -22);
    touchOff(setImage(panel, "image/ui/delivery_details.png"));
    newLabel(panel, request.title, 13, {panelLeft, -114}, accentColor).fitWidth(-2 * panelLeft);
    newParagraph(panel, request.info, 9, {panelLeft, -102}, -2 * panelLeft).fitHeight(40);

    newLabel(panel, "報酬", 9, {panelLeft, -42}, accentColor);
    std::vector<Icon> rewards;
    for (const Record& reward : request.rewards)
        rewards.push_back(newRewardIcon(panel, reward));
    arrange(rewards, {panelLeft + 42, -42}, 5, 34);
    setImage(panel, "image/ui/Chat_line.png").sized(-2 * panelLeft, 2).at(0, -20);

    const Group lines = newGroup(panel).at(0, -16);
    // Lines stand at y 17, 51 and 85 within their group.
    for (double y = 17; const Record& need : request.needs)
        addNeedLine(newGroup(lines).at(0, std::exchange(y, y + 34)), need, request.event);
    // More than three lines shrink to the height of three: with four the scale is 0.75, and the
    // last line moves from 119 to about 89.
    if (request.needs.size() > 3) lines.setScale(3.0 / static_cast<double>(request.needs.size()));

    addPanelButtons(panel, request.event, actions);
    // The panel already stands at its final place; the tween only supplies the start, 100 to the
    // left, 3 lower and transparent.
    tween::from(panel, {.time = 250, .x = panel.x() - 100, .y = panel.y() + 3, .alpha = 0});
    return panel;
}

} // namespace torva::menu
