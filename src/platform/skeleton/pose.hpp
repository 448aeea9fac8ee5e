#pragma once

#include "platform/skeleton/model.hpp"

namespace torva::skeletal {

struct SlotPose {
    std::string attachment;
    Color color;
};

/// A model at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
    std::map<const Attachment*, Deform> deforms;
    DrawOrder drawOrder;
};

[[nodiscard]] Pose setupPose(const Model& model);
/// The pose with all that the animation has keyed by that time replaced.
[[nodiscard]] Pose animated(Pose pose, const Model& model, const Animation& animation, double time);
/// Attachments and the draw order, which know no halfway, are those of `to`.
[[nodiscard]] Pose mixed(const Pose& from, Pose to, double share);

/// For each bone, the map from its coordinates to the skeleton's.
[[nodiscard]] std::vector<Transform> placeBones(const Model& model, const Pose& pose);
/// What the skin lacks comes from the default skin.
[[nodiscard]] std::vector<MeshPart> meshParts(const Model& model, const Pose& pose, const std::string& skin);

} // namespace torva::skeletal
