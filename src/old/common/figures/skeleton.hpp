#pragma once

#include "toolkit/figure.hpp"

/// The earlier form of the skeleton loader: a model's name, a place, a scale and an animation.
namespace torva::old {

/// A figure loaded by model name. It stands hidden until the caller shows `skeleton`.
struct EarlierSkeleton {
    Skeleton skeleton;
    bool isPlay = false;
    std::string animation;

    /// Starts the animation, looping; later calls change nothing.
    void update();
    /// The animation's length in seconds; 0 for a dead figure.
    [[nodiscard]] double getTotalTime() const;
    /// Moves the pose on by so many seconds, for a pose part-way through.
    void updateDelta(double seconds) const;
};

/// Whether the documents folder holds "image/document/spine/<model>"; the callers load a skeleton only then.
[[nodiscard]] bool hasSkeletonModel(std::string_view model);

/// From "image/document/spine/<model>/<model>.atlas" and ".json"; `skeleton` is dead when a file is missing.
EarlierSkeleton loadSkeleton(Group parent, std::string_view model, Point at, double scale,
                             std::string_view animation = "idle");

} // namespace torva::old
