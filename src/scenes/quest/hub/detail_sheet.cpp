/*
 * Builds the shared parts of the stage and floor panels: a fading sheet of texts and prizes, and a
 * start button with its count of attempts.
 */
#include "scenes/quest/hub/detail_sheet.hpp"

#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "toolkit/label.hpp"

namespace torva::quest {
namespace {

constexpr Color headingColor = rgb(120, 225, 220);
constexpr double textLeft = -130;

} // namespace

Group newFadingGroup(Group parent) {
    const Group group = newGroup(parent);
    tween::from(group, {.time = 500, .alpha = 0});
    return group;
}

Shape newDivider(Group parent, double y, double width) {
    return newRect(parent, width, 1).at(0, y).filled(white.withAlpha(0.55));
}

Group newDetailSheet(Group parent, std::string_view title, std::string_view description, const Prizes& prizes) {
    // The lines hang in the parent, not in the sheet, so they grow at full strength while the
    // sheet fades in, and removing the sheet alone would leave them standing.
    for (const double y : {-98, -34, 90})
        tween::from(newDivider(parent, y), {.time = 200, .xScale = 0.01});
    const Group sheet = newFadingGroup(parent);
    newLabel(sheet, title, 15, {textLeft, -111}).fitWidth(260);
    newLabel(sheet, "詳細", 10, {textLeft, -89}, headingColor);
    newParagraph(sheet, description, 10, {textLeft, -81}, 260).fitHeight(46);
    newLabel(sheet, getTextData(text::obtainable), 10, {textLeft, -24}, headingColor);
    addScrollingPrizes(sheet, prizes, {0, -14}, {sheetWidth, 100});
    return sheet;
}

StartButton::StartButton(Group sheet, double y, Action onPress)
    : button_(makeGeneralButton(sheet, "image/ui/btn_1.png", getTextData(text::prepare))),
      attempts_(newLabel(sheet, "", 10, {52, y})) {
    // Only the button still needs its place; the label got the same y, 52 to the right, when it
    // was made.
    button_.at(0, y).onPress(std::move(onPress));
}

void StartButton::setGreyed(bool greyed) const {
    greyed ? button_.changeEffect() : button_.resetEffect();
}

// The label stays empty until the first call.
void StartButton::showAttempts(int times) const {
    attempts_.setText(getTextData(text::attemptsLeft, {times}));
}

} // namespace torva::quest
