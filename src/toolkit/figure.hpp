#pragma once

#include "platform/skeleton.hpp"

/// Characters' figures from the downloaded files.
namespace torva {

struct SkeletonFiles {
    std::string atlas; ///< Both under "image/document/spine/".
    std::string skeleton;
};

struct SkeletonPose {
    double scale = 1;
    std::string animation = "idle"; ///< Loops on track 0.
    std::string skin;
};

/// The figure is hidden and stands still until its caller shows and advances it; dead when a file is missing.
Skeleton loadSkeleton(Group parent, const SkeletonFiles& files, const SkeletonPose& pose = {});
/// The same from a model's folder, which holds "<model>.atlas" and "<model>.json".
Skeleton loadSkeleton(Group parent, std::string_view model, const SkeletonPose& pose = {});
[[nodiscard]] bool hasSkeleton(std::string_view model);

/// The folder of a model's idle frames.
[[nodiscard]] std::string idleFramesOf(std::string_view model);

class StandbyArt : public Chainable<StandbyArt, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] Node img() const;
};

/// At the screen's centre. It moves only when asked to and when the player has chosen animated characters.
StandbyArt live2dDisplay(Group parent, std::string_view artNo, bool animated);

} // namespace torva
