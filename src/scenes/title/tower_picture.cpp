/*
 * Stacks the tower picture from image layers and fades each in on its own delay. The order of the
 * calls sets what lies over what, while the delays set when a layer appears, so the two can
 * differ. The front layer has the longest delay and therefore carries the completion callback.
 */
#include "scenes/title/tower_picture.hpp"

#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"

#include <fmt/format.h>

namespace torva::title {
namespace {

/// Rings that circle the tower at one height.
struct Halo {
    std::vector<std::string_view> rings;
    double y;
    double scale;
    double period;
    // Degrees turned in one period; the sign gives the direction.
    double turn;
    double delay;
};

constexpr double flattening = 0.22;
// A whole turn, so each repeat joins the last without a jump.
constexpr double clockwise = 360;

Image addLayer(Group group, std::string_view name) {
    return setImage(group, fmt::format("image/ui/title/{}.png", name));
}

void fadeIn(Node part, double delay, Action onShown = {}) {
    part.setAlpha(0);
    tween::to(part, {.time = 1000, .delay = delay, .alpha = 1, .onComplete = std::move(onShown)});
}

void addHalo(Group group, const Halo& halo) {
    // The group is squashed, not the rings, so they turn inside a fixed ellipse. A scale of 1.7
    // gives a height scale of 1.7 * 0.22 = 0.374.
    const Group ellipse = newGroup(group).at(0, halo.y).withScale(halo.scale, halo.scale * flattening);
    for (const std::string_view ring : halo.rings)
        repeatMotion(addLayer(ellipse, ring), halo.period, {.rotation = halo.turn});
    fadeIn(ellipse, halo.delay);
}

} // namespace

void revealTowerPicture(Group group, Action onComplete) {
    fadeIn(addLayer(group, "bg"), 100);
    fadeIn(addLayer(group, "tower"), 1200);
    addHalo(group, {{"ringB", "ringF", "ring"}, -115, 1.7, 180'000, -clockwise, 5500});
    addHalo(group, {{"ringB", "ringF"}, -65, 1.1, 30'000, -clockwise, 3200});
    addHalo(group, {{"ringB", "ringF"}, 45, 1.3, 36'000, clockwise, 2200});
    addHalo(group, {{"ringB", "ringF"}, 90, 1.6, 36'000, clockwise, 4200});
    // Added after the halos, so they pass between the two tower layers.
    fadeIn(addLayer(group, "tower2"), 1200);

    const Image glow = addLayer(group, "ringEx").at(0, 5);
    fadeIn(glow, 4200, [glow] { repeatMotionB(glow, 2000, {.y = glow.y() - 5}); });
    const Image front = addLayer(group, "Front");
    // Fires at 6500 + 1000 = 7500. The callback is called without a test, so it must not be empty.
    fadeIn(front, 6500, [front, onComplete = std::move(onComplete)] {
        repeatMotionB(front, 3000, {.y = front.y() + 3, .xScale = front.xScale() * 1.01});
        onComplete();
    });
}

} // namespace torva::title
