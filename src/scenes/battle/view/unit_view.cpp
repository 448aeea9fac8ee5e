/*
 * Joins a unit's figure, plate, state row and focus ring in one body group, and plays effects,
 * numbers and misses on it. The constructor builds the figure before the plate and then hands the
 * player's picture to the plate; an enemy gets the focus control instead and, in an endless
 * battle, a damage counter. The state row starts empty and is filled by showBuff, which has to be
 * called again after a change. Windows opened from here hold the battle while they exist.
 */
#include "scenes/battle/view/unit_view.hpp"

#include "core/settings.hpp"
#include "scenes/battle/view/damage_counter.hpp"
#include "scenes/battle/view/state_list.hpp"
#include "scenes/battle/view/status_window.hpp"
#include "scenes/battle/view/unit_animation.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::battle {
namespace {

constexpr Point playerStateRow{-38, -56};
constexpr Point enemyStateRow{-45, 21};
constexpr Point damageCounterPlace{130, 30};
constexpr double focusAreaSize = 100;

} // namespace

UnitView::UnitView(Group layer, Point place, const Unit& unit, Battle& battle, BattleHold& hold)
    : unit_(unit), battle_(battle), hold_(hold), body_(newGroup(layer).at(place)), figure_(body_, unit),
      plate_(body_, battle, unit) {
    if (unit.side == Side::Player) {
        body_.setName(fmt::format("player{}", unit.index));
        plate_.enclose(figure_.charaButton());
    } else {
        body_.setName(fmt::format("enemy{}", unit.index));
        addFocusControl();
        if (battle.setup().info().endlessEnemies) newDamageCounter(body_, battle).at(damageCounterPlace);
    }
    addStateRow();
    if (setting().sandbox && F12_DEBUG()) addStatusButton();
}

void UnitView::addFocusControl() {
    const Point middle = figure_.effectPosition();
    // The ring is made even where the battle does not allow a tap to choose the focus, since
    // showFocus switches it either way.
    targetMark_ = setImage(body_, "image/ui/search_ring.png").at(middle).withScale(0.15).hidden();
    repeatMotion(targetMark_, 10000, {.rotation = 360}, battleTag);
    if (!battle_.setup().info().allowsFocus) return;
    const Shape area = newRect(body_, focusAreaSize, focusAreaSize).at(middle).filled(transparent);
    Push(area, [this] { battle_.toggleFocus(unit_); });
}

void UnitView::addStateRow() {
    stateRow_ = newGroup(body_).at(unit_.side == Side::Player ? playerStateRow : enemyStateRow);
    // The press is set once, on the group itself, while drawStateRow replaces only the group's
    // children. The lines are worked out at the tap, so the window shows the states of that
    // moment.
    Push(stateRow_, [this] { hold_.keepWhile(openStateWindow(stateLines(unit_, battle_.setup().suddenDeathText))); });
}

void UnitView::addStatusButton() {
    makeGeneralButton(body_, "image/ui/detail_BTN.png", "デバッグ", {.size = 9})
        .at(unit_.side == Side::Player ? Point{44, -76} : Point{44, 44})
        .onPress([this] { hold_.keepWhile(openStatusWindow(unit_)); });
}

// The step of 15 equals the icon size in drawStateRow, so two lines touch without overlapping.
void UnitView::showBuff() const {
    // The player's rows grow upwards, away from the plates; the enemies' downwards, away from their gauges.
    drawStateRow(stateRow_, stateLines(unit_, battle_.setup().suddenDeathText), unit_.side == Side::Player ? -15 : 15);
}

void UnitView::effect(const Effect& effect, Done done, std::vector<int> hitFrames, Action onHit) const {
    playUnitAnimation(
        body_, battle_,
        {effect, figure_.effectPosition(), unit_.side, std::move(hitFrames), std::move(onHit), std::move(done)});
}

void UnitView::showNumber(const FloatingNumber& number) const {
    const Point place = figure_.effectPosition() + number.offset;
    // In the unit's layer the number appears at the same point but outside the body, so it neither
    // moves nor fades with the body when the unit falls.
    const Group group =
        number.inUnitLayer ? newGroup(body_.parent()).at(body_.position() + place) : newGroup(body_).at(place);
    drawNumOld(group, number.value,
               {.align = Align::Center,
                .prefix = std::string(number.digits.prefix),
                .step = number.digits.width,
                .scale = number.digits.scale,
                .floatAway = true,
                .delayIndex = number.delayIndex});
}

void UnitView::showMiss(Done done) const {
    const Text text =
        newText(body_, "MISS", {.size = 20, .color = black, .outline = outlineWhite}).at(figure_.effectPosition());
    // The word rises by 30 while it fades, and is removed before `done` runs, so nothing that
    // `done` starts meets it on the field.
    const Action end = [text, done = std::move(done)] {
        text.remove();
        done();
    };
    tween::to(text, {.time = 500, .y = text.y() - 30, .alpha = 0, .tag = battleTag, .onComplete = end});
}

} // namespace torva::battle
