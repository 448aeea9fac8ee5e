/*
 * Fills in the scene manager's effect upcalls. Transitions are passed on by name, tap particles
 * are made fresh for each tap, and the loading animation is one per-run object, so that a stop
 * reaches the animation which the start set going.
 */
#include "scenes/system/scene_effects.hpp"

#include "core/layers.hpp"
#include "platform/tween.hpp"
#include "scenes/system/loading_animation.hpp"
#include "scenes/system/transitions.hpp"
#include "toolkit/particle.hpp"

namespace torva::system_views {
namespace {

void showTapParticles(Point position) {
    for (const char* file : {"image/tapparticle/tap.json", "image/tapparticle/tap2.json"}) {
        const Node emitter = newParticle(layers().touch_effect, file, "image/tapparticle/TAP.png").at(position);
        // Without protection, a scene change could cancel the fade and with it the removal of the
        // emitter.
        tween::protect(emitter);
        tween::fadeOutAndRemove(emitter, 1000);
    }
}

} // namespace

void installSceneEffects() {
    auto& effects = upcalls<SceneEffects>();
    effects.startTransition = [](const Transition& transition) {
        startTransition(transition);
        return true;
    };
    effects.showTapParticles = showTapParticles;
    effects.startLoadingAnimation = [] { perRun<LoadingAnimation>().start(); };
    effects.stopLoadingAnimation = [] { perRun<LoadingAnimation>().stop(); };
}

} // namespace torva::system_views
