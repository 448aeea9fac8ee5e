/*
 * Runs a fade by counting steps: `setFade` arms it, and each `fadePlay` call shows one opacity
 * until the count falls below zero.
 */
#include "core/fade.hpp"

#include <algorithm>

namespace torva {

Fade::Fade(Group layer)
    : layer_(layer),
      cover_(newRect(layer, screen::bothShapes.width, screen::bothShapes.height).at(screen::bothShapesCenter)) {}

void Fade::setFade(double start, double target, int steps) {
    if (cased_ == State::Fade) return;
    cover_.setAlpha(start);
    endAlpha_ = target;
    addAlpha_ = steps > 0 ? (start - target) / steps : 0;
    stepsLeft_ = steps;
    cased_ = State::Fade;
}

void Fade::fadePlay() {
    if (cased_ != State::Fade) return;
    if (stepsLeft_ < 0) {
        cased_ = State::Complete;
        return;
    }
    // Counts back from the end, so the last step lands exactly on the target: from 1 to 0 in 4
    // steps gives 1, 0.75, 0.5, 0.25, 0.
    cover_.setAlpha(std::clamp(endAlpha_ + addAlpha_ * stepsLeft_, 0.0, 1.0));
    --stepsLeft_;
}

void Fade::fadeStop() {
    if (cased_ == State::Stop) return;
    cased_ = State::Stop;
    cover_.setAlpha(endAlpha_);
    stepsLeft_ = 0;
}

} // namespace torva
