/*
 * Wraps the toolkit's skeleton so that `update` starts the animation named at loading and
 * `updateDelta` moves its time on by hand.
 */
#include "old/common/skeleton.hpp"

namespace torva::old {

// Tries again on each call until the animation is accepted; after that the early return keeps the
// loop from restarting.
void EarlierSkeleton::update() {
    if (isPlay) return;
    isPlay = skeleton.setAnimation(animation, true);
    skeleton.setPlaying(isPlay);
}

double EarlierSkeleton::getTotalTime() const {
    return skeleton.duration();
}

void EarlierSkeleton::updateDelta(double seconds) const {
    skeleton.advance(seconds);
}

bool hasSkeletonModel(std::string_view model) {
    return hasSkeleton(model);
}

EarlierSkeleton loadSkeleton(Group parent, std::string_view model, Point at, double scale, std::string_view animation) {
    const Skeleton figure =
        torva::loadSkeleton(parent, model, {.scale = scale, .animation = std::string(animation)}).at(at);
    return {.skeleton = figure, .animation = std::string(animation)};
}

} // namespace torva::old
