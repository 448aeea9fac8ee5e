/*
 * Lays a dark veil over the screen, either with a hole or removable by a tap, and tells the caller
 * when it has darkened and when it has gone. `tutoInit` must come first, since it attaches the
 * state without which `set` and `remove` do nothing. The veil and whatever the caller puts on it
 * are children of the group, and `remove` clears them together.
 */
#include "toolkit/spotlight.hpp"

#include "platform/display.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double margin = 50;

struct Veil {
    bool shown = false;
    Action endFunc;
};

// Empties the slot before the call, so a callback that sets a new veil does not lose that veil's
// own end callback.
void runOnce(Action& action) {
    if (const Action run = std::exchange(action, {})) run();
}

} // namespace

bool Spotlight::setFlag() const {
    const auto* veil = attached<Veil>();
    return veil && veil->shown;
}

void Spotlight::set(SpotlightOptions options) const {
    auto* state = attached<Veil>();
    if (!state || state->shown) return;
    *state = {true, std::move(options.endFunc)};

    const Group veil = newGroup(*this);
    const Shape dark = newRect(veil, screen::width + 2 * margin, screen::height + 2 * margin);
    dark.at(screen::center).filled(black).withAlpha(0.1);
    if (options.nomask) {
        onTapped(veil, [self = *this] { self.remove(); });
    } else {
        touchOff(veil);
        veil.setMask({.path = "image/mask/mask_c.png",
                      .position = options.position,
                      .xScale = options.xScale,
                      .yScale = options.yScale,
                      .showOutside = true});
    }
    const auto shown = [group = Group(id()), onShown = std::move(options.onShown)] {
        if (onShown) onShown(group);
    };
    tween::to(dark, {.time = 100, .alpha = options.alpha, .onComplete = shown});
}

void Spotlight::remove(double time) const {
    auto* state = attached<Veil>();
    if (!state) return;
    state->shown = false;
    if (time <= 0) {
        removeChildren();
        return runOnce(state->endFunc);
    }
    // With nothing to fade, the end callback stays where it is and does not run.
    if (childCount() == 0) return;
    // The callback leaves with its veil, so that a veil which is set during the fade keeps its own.
    const auto ended = std::make_shared<Action>(std::exchange(state->endFunc, {}));
    // The children share one callback: the first fade to end runs it, and the others find it
    // empty.
    for (const Node child : children())
        tween::fadeOutAndRemove(child, time, [ended] { runOnce(*ended); });
}

Spotlight tutoInit(Group group) {
    group.attach<Veil>();
    return Spotlight(group.id());
}

} // namespace torva
