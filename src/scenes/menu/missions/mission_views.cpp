/*
 * Draws the rows and the bonus gauge of the mission tabs from data that is already prepared. Both
 * kinds of row share addRowButton(), which derives caption, colour and touch from the row's state,
 * while the caller's onPress decides what a press does. No state is kept between calls, so a
 * change shows only when the caller draws again.
 */
#include "scenes/menu/missions/mission_views.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr double textLeft = -188;
constexpr double buttonX = missionRowButton.x;
constexpr int mostRewardsShown = 4;

/// Grey unless it claims; missing when the mission can be neither claimed nor gone to.
Button addRowButton(Group group, const MissionRow& row, Action onPress) {
    if (!row.progress.empty())
        newText(group, row.progress, {.size = 10, .color = quietColor}).at(buttonX, -17).fitWidth(64);
    if (!row.open && row.target.scene.empty()) return {};
    // A row that is not open carries its target's caption; an open one reads 受取 until it is
    // received, then 受取済, and no longer takes touches.
    const std::string caption = !row.open ? row.target.caption : row.received ? "受取済" : "受取";
    const Button button =
        makeGeneralButton(group, "image/ui/menu_btnex.png", caption, {.size = 11, .xScale = 0.64, .yScale = 0.55});
    if (!row.open || row.received) button.changeEffect();
    if (!row.received) button.resetTextEffect();
    setTouchFlag(button, !row.received);
    return button.at(missionRowButton).onPress(std::move(onPress));
}

void addLimit(Group group, const std::string& limit) {
    if (limit.empty()) return;
    const Group tag = newGroup(group).at(textLeft, -27);
    // The text comes first because the plate takes its width from it: 60 of text gives a plate of
    // 70, with 5 to spare at each end. toBack() then puts the plate behind the text.
    const Text text = newLabel(tag, limit, 8, {5, 0}).fitWidth(170);
    newRoundedRect(tag, text.getWidth() + 10, 11, 3).anchored(anchor::left).filled(rgb(170, 52, 60)).toBack();
}

void addBonusMarker(Group marker, const BonusStep& step, int received) {
    setImage(marker, "image/ui/menu_gagemark.png");
    // The flashing copy marks a bonus that is reached but not yet received.
    if (step.reached && !step.received) flashing(setImage(marker, "image/ui/menu_gagemark.png"));
    if (step.reached) setImage(marker, "image/ui/mission_gage_4.png");
    const TextStyle style{.size = 8, .outline = outlineFull};
    newText(marker, "獲得まで", style).at(0, -31);
    newText(marker, fmt::format("{}/{}", received, step.needed), style).at(0, -21);
    Push(marker, [reward = step.reward] { makeGetRewardWindow(gm().visit(), reward); });
}

} // namespace

void drawCumulativeRow(Group group, const MissionRow& row, Action onPress) {
    const Record& mission = row.mission;
    const Image line = setImage(group, "image/ui/menu_line.png");
    const int rewards = std::min(mission["reward"].size(), mostRewardsShown);
    // Each icon takes 36 from the text. With four rewards the text may run 160, from -188 to -28,
    // and the leftmost icon stands at -4; with one it may run 268, to 80, and the icon stands at
    // 104.
    const double textWidth = 304 - 36 * rewards;
    newLabel(group, mission["name"].text(), mission["nameFontSize"].number(13), {textLeft, -10}).fitWidth(textWidth);
    newLabel(group, mission["info"].text(), 10, {textLeft, 12}, quietColor).fitWidth(textWidth).fitHeight(28);
    addLimit(group, mission["limit"].text());
    for (int place = 1; place <= rewards; ++place)
        newRewardIcon(group, mission["reward"][place]).scaledBy(0.75).at(104 - 36 * (rewards - place), 0);

    if (row.received) {
        newRect(group, line.getWidth(), line.getHeight()).filled(black.withAlpha(0.5));
        setImage(group, "image/ui/home/mi_clear.png").at(buttonX, 0).rotated(-8);
        return;
    }
    // Replaces the touch flag that addRowButton() set: while tutorialCheck() holds, a row that
    // claims can be pressed, but one that leads to another scene cannot.
    setTouchFlag(addRowButton(group, row, std::move(onPress)), row.open || !tutorialCheck());
}

void drawPeriodicRow(Group group, const MissionRow& row, Action onPress) {
    const Image line = setImage(group, "image/ui/menu_line.png");
    if (row.mission.absent()) return;
    if (row.received)
        line.changeEffect();
    else if (row.open)
        flashing(line, 2000, 1.5);
    // Lists in a Record count from 1; only the first reward gets an icon here.
    if (const Record reward = row.mission["reward"][1]; reward.present())
        newRewardIcon(group, reward).at(textLeft + 22, 0);
    newLabel(group, row.mission["info"].text(), 13, {textLeft + 54, 0}, row.received ? quietColor : white)
        .fitWidth(250);
    addRowButton(group, row, std::move(onPress));
}

void drawMissionGauge(Group group, const MissionSheet& sheet) {
    setImage(group, "image/ui/menu_gage.png");
    const Image fill = setImage(group, "image/ui/menu_gage2.png").anchored(anchor::left);
    const double length = fill.getWidth();
    const double share = gaugeShare(sheet.received, sheet.total);
    // The scale stays above zero even for an empty gauge, which is hidden instead.
    fill.at(-length / 2, 0).scaledBy(std::max(share, 0.001), 1).shown(share > 0);
    // The gauge's middle is 0, so a share of 0 puts a marker at -length / 2, 0.5 at 0 and 1 at
    // length / 2.
    for (const BonusStep& step : sheet.steps)
        addBonusMarker(newGroup(group).at(length * (gaugeShare(step.needed, sheet.total) - 0.5), 0), step,
                       sheet.received);
}

} // namespace torva::menu
