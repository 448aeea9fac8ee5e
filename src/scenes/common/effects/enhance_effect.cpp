/*
 * Opens a modal banner on which a title, the old value, three arrow marks and the new value slide
 * or fade in, and lets a tap close it shortly afterwards. The parts and the closing timer hang on
 * the modal's root, so one removal takes them all.
 */
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "scenes/common/effects/celebration.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "toolkit/label.hpp"
#include "toolkit/modal.hpp"

namespace torva {
namespace {

// Positions in the banner count from the screen's centre, so this lies 80 to the right of the left
// edge.
constexpr double bandLeft = 80 - screen::centerX;

void addBand(Group banner) {
    // Anchored at its left end and half as wide again as the screen, the band runs out past the
    // right edge.
    const Shape band = newRect(banner, 1.5 * screen::width, 70).anchored(anchor::left).at(bandLeft, 0).filled(black);
    tween::from(band.withEffect(effect::linearWipe(0.4, {1, 0}, 0.5)), {.time = 200, .alpha = 0});

    // `tween::from` ends at the values set here: the square rolls in from 100 further right,
    // turning from 135 to 45 degrees.
    const Shape diamond = newRect(banner, 100, 100).at(bandLeft, 0).rotated(45).filled(black);
    tween::from(diamond, {.time = 200, .x = bandLeft + 100, .rotation = 45 + 90, .alpha = 0});
}

void addValues(Group banner, const Record& oldValue, const Record& newValue) {
    const Group values = newGroup(banner).at(0, 16);
    // The marks start 16 behind the old value, whatever its length, and the new value follows from
    // the same point.
    const Point marks = rightOf(newLabel(values, oldValue.text(), 20, {bandLeft + 40, 0}), 16);
    for (int i = 0; i < 3; ++i) {
        const Image mark = setImage(values, "image/ui/shop_mark_normal.png").at(marks.x + 5 * i, 0).rotated(135);
        // Starts at 0, 200 and 400 ms make the three marks light up one after another.
        tween::to(
            mark.withAlpha(0),
            {.time = 2000, .delay = 200.0 * i, .alpha = 1, .easing = Easing::ContinuousLoop, .iterations = forever});
    }
    newLabel(values, newValue.text(), 26, {marks.x + 28, 0}, rgb(255, 214, 90));
    tween::from(values, {.time = 150, .alpha = 0});
}

} // namespace

void enhanceEffect(Owner owner, std::string_view title, const Record& oldValue, const Record& newValue, Action onEnd) {
    const Modal banner = openModal({.startAlpha = 1});
    tween::to(celebration::newSparkles(banner.root), {.time = 200, .alpha = 1});
    sound().play("sound/document/se/enhance.mp3");

    addBand(banner.root);
    tween::from(newLabel(banner.root, title, 22, {bandLeft, -15}), {.time = 150, .x = bandLeft - 50, .alpha = 0});
    addValues(banner.root, oldValue, newValue);

    // The entrances above take at most 200 ms, so a tap cannot close a banner that is still coming
    // in.
    after(banner.root, 300, [banner, close = owner.bind(std::move(onEnd))] {
        celebration::closeOnTap(banner.root, banner.backdrop, close);
    });
}

} // namespace torva
