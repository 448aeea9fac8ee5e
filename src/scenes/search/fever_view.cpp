/*
 * Draws either the fever gauge or the countdown, and switches the fever's effects on and off.
 * `feverGauge` rebuilds the console part from `USER_DATA`, so `setFever` has to come before it.
 * `feverDisplay` adds the particles, the flashing bar and the veil at once, then raises the
 * medallion and speeds up the dials after a delay. Taking the effects down lowers the medallion
 * and returns the dials to their usual pace.
 */
#include "scenes/search/fever_view.hpp"

#include "platform/clock.hpp"
#include "scenes/search/explorer.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"

namespace torva::search {
namespace {

constexpr Point consoleCenter{282, 160};
constexpr Point bannerPlace{0, 80};
constexpr double medallionTime = 300;
constexpr double medallionRise = 80;
constexpr std::string_view spinTag = "fever";

struct Dial {
    std::size_t child; ///< Of `searchPartsGroup`, counted from 0.
    double turn;
    double usualTime;
    double racingTime;
};
// A negative turn runs the other way. Racing shortens a turn to about a thirteenth, as from 62460
// to 4800 for the first dial.
constexpr Dial dials[] = {{2, 360, 62460, 4800}, {3, -360, 42480, 3000}, {4, 360, 22500, 1800}};

Node childOf(const Layout& layout, std::string_view group, std::size_t index) {
    const std::vector<Node> children = layout.child(group);
    // An index past the end gives an empty node instead of reading beyond the children.
    return index < children.size() ? children[index] : Node();
}

Image newGaugeBar(Group parent) {
    return setImage(parent, "image/ui/Search_fever_gage.png").at(-164, 130).rotated(78.5);
}

} // namespace

FeverView::FeverView(Group feverLayer, const Layout& layout)
    : layout_(layout), feverDisplayGroup_(newGroup(feverLayer).at(consoleCenter)),
      groupDisplay_(newGroup(feverLayer).at(consoleCenter)),
      feverDisplayGroupEmi_(newGroup(feverLayer).at(screen::center)) {}

void FeverView::feverGauge() {
    groupDisplay_.removeChildren();
    // Undoes `hideGauge`, which only makes the group transparent.
    groupDisplay_.setAlpha(1);
    if (inFever()) {
        setImage(groupDisplay_, "image/ui/gacha_rate_titlesub4.png").at(bannerPlace).scaledBy(1.2);
        // Starts with the last countdown text, so a redraw in the middle of a fever does not blank
        // the time.
        feverTimeText_ = newText(groupDisplay_, countdown_, {.size = 12, .color = white}).at(bannerPlace);
    } else {
        makeWipeGauge(newGaugeBar(groupDisplay_), gaugeShare(feverCharge(), 100), wipe::fromBottom);
        // Otherwise the next fever would open with the time left over from this one.
        countdown_.clear();
    }
}

void FeverView::showCountdown(double secondsLeft) {
    countdown_ = makeCountDown(secondsLeft);
    feverTimeText_.setText(countdown_);
}

void FeverView::feverDisplay(bool on) {
    feverDisplayGroup_.removeChildren();
    // `placeParticles` and `liftParticles` move the particles to other groups, so emptying the
    // display group is not enough to remove them.
    feverEmi_.remove();
    if (on) return addEffects();
    moveMedallion(false);
    spinDials(false);
}

void FeverView::addEffects() {
    feverEmi_ =
        newParticle(feverDisplayGroup_, "image/effect/W_feveremi/fever.json", "image/effect/W_feveremi/fever.png")
            .withAlpha(0.65);
    flashing(newGaugeBar(feverDisplayGroup_).filled({0.5, 0, 0}), 300, 1);
    const Shape veil = newRect(feverDisplayGroup_, 2 * screen::width, 2 * screen::height).filled({1, 0.4, 0});
    veil.setAlpha(0.25);
    after(veil, medallionTime, [this] {
        moveMedallion(true);
        spinDials(true);
    });
}

/// Measured from its place in the layout, so that a fever which begins anew does not raise it further.
void FeverView::moveMedallion(bool raised) const {
    const Node medallion = childOf(layout_, "searchParts2Group", 1);
    const auto* entry = medallion.attached<LayoutEntry>();
    // A layout without the medallion, or one whose node carries no entry, is left as it is.
    if (!entry) return;
    medallion.setFill(raised ? black : white);
    // A movement still under way would compete with the new one for the same place and scale.
    tween::cancel(medallion);
    tween::to(medallion, {.time = medallionTime,
                          .y = entry->selectImage["y"].number() - (raised ? medallionRise : 0),
                          .scale = raised ? 1 : artScale});
}

void FeverView::spinDials(bool racing) const {
    // The shared tag stops the earlier motion of all the dials, so the two paces never run
    // together.
    tween::cancel(spinTag);
    for (const Dial& dial : dials) {
        const Node part = childOf(layout_, "searchPartsGroup", dial.child);
        // From zero, a target of 360 or -360 is one whole turn, and the repeat joins without a
        // jump.
        part.setRotation(0);
        repeatMotion(part, racing ? dial.racingTime : dial.usualTime, {.rotation = dial.turn}, spinTag);
    }
}

} // namespace torva::search
