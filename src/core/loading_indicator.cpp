/*
 * Puts up one shared group on each start and fades it out on a stop, with a flag kept for the run
 * that says which came last.
 */
#include "core/loading_indicator.hpp"

#include "core/layers.hpp"
#include "core/system_upcalls.hpp"
#include "platform/tween.hpp"

namespace torva::loading {
namespace {

constexpr double stopFadeMs = 60;

struct Indicator {
    // A scene that cancels all tweens must not leave the catch rectangle up for good.
    Indicator() { tween::protect(layers().nowLoadingGroup); }

    bool running = false;
    Tween stopFade;
};

} // namespace

void noimgPlayFunc() {
    auto& indicator = perRun<Indicator>();
    // A fade left over from the last stop would otherwise go on and hide the group during the new
    // request.
    indicator.stopFade.cancel();
    indicator.running = true;
    layers().nowLoadingGroup.withAlpha(1).toFront();
}

void playFunc() {
    noimgPlayFunc();
    upcalls<SceneEffects>().startLoadingAnimation();
}

void stopFunc() {
    auto& indicator = perRun<Indicator>();
    indicator.stopFade.cancel();
    // Falls before the fade does, so `running` is already false while the group is still partly
    // visible.
    indicator.running = false;
    indicator.stopFade = tween::to(layers().nowLoadingGroup, {.time = stopFadeMs, .alpha = 0});
    upcalls<SceneEffects>().stopLoadingAnimation();
}

bool running() {
    return perRun<Indicator>().running;
}

} // namespace torva::loading
