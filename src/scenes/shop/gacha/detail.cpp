/*
 * Draws the controls of one gacha: two links in every case and, while it is open, the banners, the
 * period, the step mark and a roll button for each cost entry. The figures on a button come from
 * offerOf, which takes the player's steps into account, while a press hands the plain entry to
 * onRoll and starts nothing itself.
 */
#include "scenes/shop/gacha/detail.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/shop/gacha/banner_slides.hpp"
#include "scenes/shop/gacha/lineup_popup.hpp"
#include "scenes/shop/gacha/rates_popup.hpp"
#include "scenes/shop/gacha/requests.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::shop::gacha {
namespace {

constexpr int ratesText = 5002;
constexpr int legalNoticeText = 5008;
constexpr double buttonsY = screen::centerY + 10;
constexpr double loneButtonX = 100;

struct ButtonRow {
    double firstX, step, lineupX;
};
// Step-up gachas start further left with a wider step: their buttons stand at 30 and 120, the
// plain ones at 55 and 130. The lineup mark moves left with them.
constexpr ButtonRow plainRow{55, 75, 190};
constexpr ButtonRow stepUpRow{30, 90, 175};

void addLink(Group controls, int text, double left, Action action) {
    Push(newLabel(controls, getTextData(text), 14, {left, 215}).withScale(0.7), std::move(action));
}

void addPeriod(Group controls, const PeriodText& period) {
    if (period.text.empty()) return;
    newText(controls, period.text, {.size = period.size, .outline = outlineFull})
        .at(period.x, period.y + 8)
        .fitWidth(170);
}

void addPricePlate(Group button, const Cost& offer) {
    const Group plate = newGroup(button).at(0, 20);
    setImage(plate, "image/ui/gacha/gacha_list1.png");
    setImage(plate, itemIconPath(offer.item)).sized(25, 25).scaledBy(0.7).at(-24, 0);
    newText(plate, std::to_string(offer.amount), {.size = 11, .color = white})
        .anchored(anchor::right)
        .at(22, 0)
        .fitWidth(35);
}

Group newRollButton(Group controls, const Gacha& gacha, const Cost& entry) {
    const Cost offer = offerOf(gacha, entry, gachaSteps());
    // The name carries the number of rolls, such as roll10 for ten.
    const Group button = newGroup(controls).named(fmt::format("roll{}", offer.rolls()));
    setImage(button, entry.callout || entry.count ? "image/ui/gacha_btn2.png" : "image/ui/gacha_btn1.png");
    // The entry must have a callout of its own for one to appear. If the gacha is at a step, that
    // step's callout is drawn in its place, and a step without one leaves the button bare.
    if (const auto callout = currentStep(gacha, gachaSteps()).value_or(entry).callout; callout && entry.callout)
        setImage(button, fmt::format("image/document/gacha/pop/gacha_callout_{}.png", *callout)).at(0, -30);
    drawNumOld(button, offer.rolls(), {.align = Align::Center, .prefix = "g", .step = 10, .scale = 0.45});
    setImage(button, "image/ui/gacha/costValue.png").withScale(0.45).anchored(anchor::left).at(7, 0);
    // Takes the offer and not the entry, so that price and number of rolls belong together.
    addPricePlate(button, offer);
    return button;
}

void addStepMark(Group controls, const Gacha& gacha) {
    // Without a current step there is no mark; at step 2 the picture is 2step.png.
    if (!currentStep(gacha, gachaSteps())) return;
    setImage(controls, fmt::format("image/document/gacha/step/{}step.png", gachaSteps()[gacha.no].integer()))
        .at(-53, screen::centerY + 15);
}

} // namespace

void addGachaDetail(Group parent, const Gacha& gacha, bool open, const std::function<void(const Cost& entry)>& onRoll) {
    if (open) addBannerSlides(parent, gacha.banners);
    const Group controls = newGroup(parent).at(screen::centerX - 80, 80);
    addLink(controls, legalNoticeText, -265, [] { openURL(setting().tokushohoURL); });
    addLink(controls, ratesText, -135, [controls, no = gacha.no] { openRatesPopup(controls, no); });
    // A closed gacha ends here, with its notice and rates still within reach.
    if (!open) return;

    const ButtonRow& row = gacha.stepUp ? stepUpRow : plainRow;
    addPeriod(controls, gacha.period);
    // The lineup is left out during the tutorial, so it cannot lead the player away from the roll.
    if (!tutorialCheck())
        Push(setImage(controls, "image/ui/Arena_info.png").at(row.lineupX, buttonsY),
             [no = gacha.no] { gachaInfo(no); });
    addStepMark(controls, gacha);
    // A single button has a place of its own; several start at the row's first place and advance
    // by its step.
    double x = gacha.costs.size() == 1 ? loneButtonX : row.firstX;
    for (const Cost& entry : gacha.costs) {
        // Both are captured by value, because the press comes after this function and its loop
        // have ended.
        Push(newRollButton(controls, gacha, entry).at(x, buttonsY), [onRoll, entry] { onRoll(entry); });
        x += row.step;
    }
}

} // namespace torva::shop::gacha
