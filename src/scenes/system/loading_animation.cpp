/*
 * Shows a dark band with two frame animations while the game waits, after a short delay and then
 * in repeating cycles. `start` builds the nodes when needed and begins a cycle; each cycle plays
 * the frames, lets both pictures drift away and schedules the next one. All timers hang on one
 * lifetime, which `stop` renews to end the chain.
 */
#include "scenes/system/loading_animation.hpp"

#include "core/layers.hpp"
#include "platform/tween.hpp"

namespace torva::system_views {
namespace {

constexpr const char* tag = "lodingTransTag";
constexpr double appearDelayMs = 300;
constexpr double cyclePauseMs = 2200;

/// Aims below zero, so that the animation is gone halfway.
void driftAway(Node animation, double y, Action done = {}) {
    tween::to(animation, {.time = 300, .delay = 800, .y = y, .alpha = -1, .tag = tag, .onComplete = std::move(done)});
}

} // namespace

void LoadingAnimation::start() {
    // Stopping first means that a second start restarts the delay instead of running two chains of
    // cycles over the same nodes.
    stop();
    loading_.setAlpha(0);
    after(run_, appearDelayMs, [this] {
        if (!loading_.alive()) build();
        // In the middle of the screen's shape of the moment.
        loading_.setPosition(screen::middle());
        band_.setAlpha(0);
        tween::to(loading_, {.time = 100, .alpha = 1, .tag = tag});
        playCycle();
    });
}

void LoadingAnimation::stop() {
    // Drops the pending appearance or the next cycle, whichever is waiting; otherwise it would
    // start the animation again after the stop.
    run_.renew();
    for (const Anim animation : {words_, underline_}) {
        animation.StopPlayFPS();
        tween::cancel(animation);
    }
    tween::cancel(loading_);
}

void LoadingAnimation::build() {
    loading_ = newGroup(layers().nowLoadingGroup).withAlpha(0);
    tween::protect(loading_);
    band_ = newRect(loading_, 2 * screen::width, 60).filled(black.withAlpha(0.5));
    underline_ = newAnim(loading_, "image/effect/NowLoading2/").withScale(0.5);
    underline_.setFillColor({0, 1, 1});
    words_ = newAnim(loading_, "image/effect/NowLoading1/").withScale(0.5);
}

// Undoes what `driftAway` leaves behind, an alpha of -1 and a height shifted by 20, before the
// frames play again.
void LoadingAnimation::restore() const {
    words_.at(0, 0).withAlpha(1).reset();
    underline_.at(0, 15).withAlpha(1).reset();
}

void LoadingAnimation::playCycle() {
    restore();
    const auto repeatLater = [this] { after(run_, cyclePauseMs, [this] { playCycle(); }); };
    // Only the underline schedules the next cycle, so that there is one timer and not two. Its
    // drift takes 800 + 300 ms and the pause 2200 ms, so the next cycle begins 3300 ms after the
    // drift is requested.
    underline_.PlayFPS({.loop = 1,
                        .onFrame = [=, this] { driftAway(underline_, 20, repeatLater); },
                        .onStep = [this](int frame, int total) { darkenBand(1.0 * frame / std::max(total, 1)); }});
    words_.PlayFPS({.loop = 1, .onFrame = [this] { driftAway(words_, -20); }});
}

void LoadingAnimation::darkenBand(double share) const {
    // Frame 5 of 20 gives 0.25. Once the band is fully dark it stays so through later cycles,
    // until `start` sets it back to 0.
    if (band_.alpha() < 1) band_.setAlpha(share);
}

} // namespace torva::system_views
