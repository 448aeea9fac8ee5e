/*
 * Finds a model's atlas and JSON by its name, loads them through the toolkit and hands back a
 * handle whose update starts the looping animation once.
 */
#include "old/common/figures/skeleton.hpp"

#include "platform/files.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

/// A model's folder holds "<model>.atlas" and "<model>.json", or "skeleton.atlas" and "skeleton.json".
SkeletonFiles filesOf(std::string_view model) {
    const std::string own = fmt::format("{0}/{0}", model);
    // The JSON alone decides: model "cat" uses "cat/cat.json" and its atlas if that JSON exists,
    // else "cat/skeleton.json" and its atlas.
    if (files::exists(fmt::format("image/document/spine/{}.json", own), Folder::Documents))
        return {own + ".atlas", own + ".json"};
    return {fmt::format("{}/skeleton.atlas", model), fmt::format("{}/skeleton.json", model)};
}

} // namespace

void EarlierSkeleton::update() {
    if (isPlay) return;
    // If setAnimation returns false, isPlay stays false and the next call tries again.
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
        torva::loadSkeleton(parent, filesOf(model), {.scale = scale, .animation = std::string(animation)}).at(at);
    return {.skeleton = figure, .animation = std::string(animation)};
}

} // namespace torva::old
