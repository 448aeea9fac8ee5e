/*
 * Draws the rows of the mission list and the panel with a mission's conditions, bonus and rewards.
 * The functions keep no state: they draw into the given group, and presses go back through the
 * actions passed in. A row's countdown runs on by itself after drawing, but its button picture and
 * action are fixed until the row is made anew.
 */
#include "scenes/town/hub/dispatch_views.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/common/windows/second_ticker.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva::town {
namespace {

constexpr int untilRenewalText = 6001;
constexpr int untilReturnText = 6002;
constexpr int remainingText = 6003;
constexpr int durationText = 6004;
constexpr int bonusRateText = 6011;
constexpr int startText = 6013;

constexpr Color gold = rgb(255, 220, 90);
constexpr double panelLeft = -130;
constexpr double panelWidth = -2 * panelLeft;

// `reward[1]` is the item's number and `reward[2]` the count. An item missing from the master
// table is skipped.
void addRowRewards(Group strip, const Record& rewards, bool bonus) {
    for (const Record& reward : rewards.valuesByKey()) {
        const Record item = _getMaster("item_master", reward[1]);
        if (item.absent()) continue;
        // Counting the icons already there leaves no gap for a skipped item, and lets a second
        // call continue the strip. After two bonus items at 0 and 30, the first common one stands
        // at 60.
        const double x = 30.0 * strip.childCount();
        const Icon icon = newIcon(strip, item["icon"].orElse(reward[1]), IconKind::Item, {.count = reward[2].number()});
        icon.at(x, 0).withScale(0.6);
        if (bonus) setImage(icon, "image/ui/Craft_on.png").at(-16, -16);
    }
}

void addTimes(Group row, const DispatchMission& mission) {
    const Text heading =
        newLabel(row, getTextData(mission.dispatched() ? untilReturnText : untilRenewalText), 8, {0, -8});
    const double left = mission.secondsLeft();
    const Text countdown =
        newLabel(row, getTextData(remainingText) + makeCountDownC(std::max(left, 0.0)), 8, rightOf(heading, 6), gold);
    // The init capture gives the closure a `left` that it can change; a plain copy of the const
    // local would stay const even in a mutable lambda.
    everySecond(countdown, [countdown, left = left](Timestamp passed) mutable {
        if (left <= 0) return;
        // Stops at zero when more time has passed than was left: 3 seconds left and 5 passed give
        // 0, and later calls return early.
        left = std::max(left - static_cast<double>(passed), 0.0);
        countdown.setText(getTextData(remainingText) + " " + makeCountDownC(left));
    });
    newLabel(row, getTextData(durationText) + "　 " + makeCountDownC(mission.data()["date2"].number()), 8, {0, 8});
}

void addPanelRewards(Group strip, const Record& rewards, std::string_view caption) {
    for (const Record& reward : rewards.valuesByKey()) {
        const double x = 38.0 * strip.childCount();
        const Group cell = newGroup(strip).at(x, 0);
        newIcon(cell, reward[1], IconKind::Item, {.count = reward[2].number(), .showInfo = true}).withScale(0.77);
        // The caption hangs on the cell, not the strip, so it doesn't add to the child count that
        // sets the next x.
        if (!caption.empty()) newText(cell, caption, {.size = 8, .color = gold, .outline = outlineFull}).at(0, -24);
    }
}

} // namespace

// A row is in one of three states, each with its own picture: finished collects, under way takes
// no press, and idle opens the team choice. The whole row is the press area.
Group newMissionRow(Group parent, const DispatchMission& mission, Action onChoose, Action onCollect) {
    const Group row = newGroup(parent);
    newRect(row, missionRowWidth, 70).filled(black.withAlpha(0.5));
    setImage(row, "image/ui/Dispatch_line.png").sized(missionRowWidth, 4).at(0, 35);
    newLabel(row, mission.data()["name"].text(), 16, {-195, -18}).fitWidth(150);
    const Group strip = newGroup(row).at(-181, 13);
    addRowRewards(strip, mission.record["reward_extra"], true);
    addRowRewards(strip, mission.record["reward"], false);
    addTimes(row, mission);

    const auto showState = [row](std::string_view picture) { setImage(row, picture).at(160, 0); };
    // Asked before `dispatched()`, so a mission for which both hold can be collected.
    if (mission.finished()) {
        showState("image/ui/dispatch_btn3.png");
        Push(row, std::move(onCollect));
    } else if (mission.dispatched()) {
        showState("image/ui/dispatch_btn2.png");
    } else {
        showState("image/ui/dispatch_btn1.png");
        Push(row, std::move(onChoose));
    }
    return row;
}

// Adds to whatever the panel holds, so the caller empties it before drawing again.
void drawConditionPanel(Group panel, const DispatchMission& mission, const DispatchBonus& bonus, Action onStart) {
    setImage(panel, "image/ui/town/conditions.png");
    newLabel(panel, mission.data()["name"].text(), 16, {panelLeft, -106}).fitWidth(panelWidth);
    // Rows stand 15 apart from y -72, so a fourth is at -27, above the bonus rate at -8.
    for (double y = -72; const DispatchBonus::Condition& condition : bonus.conditions) {
        setImage(panel, "image/ui/Union_win_checkbox.png").sized(12, 12).at(panelLeft + 7, y);
        // The tick is made for each condition and merely hidden when unmet, so the empty box
        // remains visible.
        setImage(panel, "image/ui/Union_win_check.png").sized(16, 16).at(panelLeft + 8, y - 1).shown(condition.met);
        newText(panel, condition.text, {.size = 12, .outline = outlineFull})
            .anchored(anchor::left)
            .at(panelLeft + 20, y)
            .fitWidth(panelWidth - 20);
        y += 15;
    }
    const Text caption = newLabel(panel, getTextData(bonusRateText) + ":", 13, {panelLeft, -8});
    newLabel(panel, formatNumber(bonus.rate) + "%", 13, rightOf(caption, 6), gold);

    for (const double y : {-90, 8})
        setImage(panel, "image/ui/Dispatch_line.png").sized(panelWidth, 4).at(0, y);
    const Group strip = newGroup(panel).at(panelLeft + 19, 48);
    // Bonus rewards come first and carry a caption; the empty caption of the second call draws
    // none. Both share one strip at a pitch of 38.
    addPanelRewards(strip, mission.data()["reward_extra"], "Bonus");
    addPanelRewards(strip, mission.data()["reward_common"], "");
    makeGeneralButton(panel, "image/ui/btn_1.png", getTextData(startText)).at(0, 98).onPress(std::move(onStart));
}

} // namespace torva::town
