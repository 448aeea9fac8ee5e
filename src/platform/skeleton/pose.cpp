/*
 * Computes how a model stands at a moment and turns that into textured triangles. `setupPose`
 * gives the start, `animated` lays one animation's keyed values over a pose, `mixed` blends two
 * poses, and `meshParts` places the bones and moves the vertices with them. Nothing is kept
 * between calls. Poses are indexed by bone and slot without checks, so a pose must be used with
 * the model it was made from.
 */
#include "platform/skeleton/pose.hpp"

namespace torva::skeletal {
namespace {

/// The only plain numbers that are keyed are angles, which take the short way round.
double mix(double from, double to, double share) {
    // From 350 to 10 the difference of -340 becomes 20, so halfway is 360 and not 180. The result
    // is not brought back below 360, which makes no difference to sine and cosine.
    return from + std::remainder(to - from, 360) * share;
}

Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

Color mix(Color from, Color to, double share) {
    // A Bezier curve whose control points lie outside 0 to 1 can give a share beyond that range,
    // so the result is clamped.
    const auto part = [share](double a, double b) { return std::clamp(std::lerp(a, b, share), 0.0, 1.0); };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

Deform mix(Deform from, Deform to, double share) {
    // The shorter list is filled up with zero offsets, which is what left out entries mean.
    to.resize(std::max(from.size(), to.size()));
    from.resize(to.size());
    for (std::size_t index = 0; index < to.size(); ++index)
        to[index] = mix(from[index], to[index], share);
    return to;
}

template <class Value>
std::optional<Value> sample(const Timeline<Value>& timeline, double time) {
    const Key<Value>* key = keyAt(timeline, time);
    // Before the first key there is no value, and the caller leaves what the pose already has.
    if (!key) return std::nullopt;
    // The last key holds from then on. This also keeps `key[1]` below within the list.
    if (key == &timeline.back()) return key->value;
    const Key<Value>& next = key[1];
    // `keyAt` picks the last key not after the time, so the next one is strictly later and the
    // divisor is above zero, even where several keys share a time.
    return mix(key->value, next.value, key->curve.at((time - key->time) / (next.time - key->time)));
}

// Keys build on the setup pose and not on what `bone` holds, so a later track replaces an earlier
// one in whatever it keys. Scale is a factor: a setup of 2 with a key of 1.5 gives 3.
void animateBone(BonePose& bone, const BonePose& setup, const BoneTimelines& timelines, double time) {
    if (const auto turn = sample(timelines.rotate, time)) bone.rotation = setup.rotation + *turn;
    if (const auto move = sample(timelines.translate, time)) bone.position = setup.position + *move;
    if (const auto shear = sample(timelines.shear, time)) bone.shear = setup.shear + *shear;
    if (const auto scale = sample(timelines.scale, time))
        bone.scale = {setup.scale.x * scale->x, setup.scale.y * scale->y};
}

Transform localTransform(const BonePose& bone) {
    // The two axes are turned separately, so shear can bend the right angle between them. Without
    // shear, a rotation of 90 puts the x axis at (0, 1) and the y axis at (-1, 0).
    const double xAxis = radians(bone.rotation + bone.shear.x);
    const double yAxis = radians(bone.rotation + 90 + bone.shear.y);
    return {std::cos(xAxis) * bone.scale.x,
            std::sin(xAxis) * bone.scale.x,
            std::cos(yAxis) * bone.scale.y,
            std::sin(yAxis) * bone.scale.y,
            bone.position.x,
            bone.position.y};
}

Transform underParent(const Bone& bone, const Transform& local, const Transform& parent) {
    const Transform full = parent * local;
    if (bone.inheritsRotation && bone.inheritsScale) return full;
    // Reduces the parent to what the bone still inherits: the direction of its x axis as the
    // rotation, the lengths of its axes as the scale. Its shear is dropped.
    const double rotation = bone.inheritsRotation ? degrees(std::atan2(parent.b, parent.a)) : 0;
    const Point scale =
        bone.inheritsScale ? Point{std::hypot(parent.a, parent.b), std::hypot(parent.c, parent.d)} : Point{1, 1};
    Transform partial = Transform::of({}, rotation, scale.x, scale.y) * local;
    // The position still follows the whole parent, so the bone stays attached to its joint
    // whatever it does not inherit.
    partial.tx = full.tx;
    partial.ty = full.ty;
    return partial;
}

void addTriangles(MeshPart& part, const Attachment& attachment, Color tint, const Deform* deform,
                  const std::vector<Transform>& bones) {
    // An attachment counts its corners from 0. If the part already holds 4 vertices, its corner 2
    // becomes 6.
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    const Color own = attachment.color;
    for (const Point uv : attachment.uvs)
        part.vertices.push_back({{}, uv, {tint.r * own.r, tint.g * own.g, tint.b * own.b, tint.a * own.a}});
    for (std::size_t index = 0; index < attachment.influences.size(); ++index) {
        const Influence& influence = attachment.influences[index];
        // Offsets go by influence, not by vertex, and are added in the bone's own coordinates
        // before it is placed.
        const Point offset = deform && index < deform->size() ? (*deform)[index] : Point{};
        Point& position = part.vertices[first + influence.vertex].position;
        // Positions start at zero and collect the weighted shares. Bones that would put a vertex
        // at x 10 and 20, with weights of a half, leave it at 15.
        position = position + bones[influence.bone].apply(influence.position + offset) * influence.weight;
    }
    for (const std::uint32_t corner : attachment.triangles)
        part.triangles.push_back(first + corner);
}

} // namespace

Pose setupPose(const Model& model) {
    Pose pose;
    for (const Bone& bone : model.bones)
        pose.bones.push_back(bone.setup);
    for (const Slot& slot : model.slots) {
        // The size before the push is the slot's own index, so drawing starts in the order of the
        // list.
        pose.drawOrder.push_back(pose.slots.size());
        pose.slots.push_back({slot.attachment, slot.color});
    }
    return pose;
}

Pose animated(Pose pose, const Model& model, const Animation& animation, double time) {
    for (const BoneTimelines& timelines : animation.bones)
        animateBone(pose.bones[timelines.bone], model.bones[timelines.bone].setup, timelines, time);
    for (const SlotTimelines& timelines : animation.slots) {
        // Names cannot be blended, so the key's value holds until the next one. The draw order
        // below works the same way.
        if (const auto* key = keyAt(timelines.attachment, time)) pose.slots[timelines.slot].attachment = key->value;
        if (const auto color = sample(timelines.color, time)) pose.slots[timelines.slot].color = *color;
    }
    for (const DeformTimeline& timeline : animation.deforms)
        if (auto deform = sample(timeline.keys, time)) pose.deforms[timeline.mesh] = std::move(*deform);
    if (const auto* key = keyAt(animation.drawOrder, time)) pose.drawOrder = key->value;
    return pose;
}

Pose mixed(const Pose& from, Pose to, double share) {
    for (std::size_t index = 0; index < to.bones.size(); ++index) {
        const BonePose& old = from.bones[index];
        BonePose& bone = to.bones[index];
        bone = {mix(old.position, bone.position, share), mix(old.rotation, bone.rotation, share),
                mix(old.scale, bone.scale, share), mix(old.shear, bone.shear, share)};
    }
    for (std::size_t index = 0; index < to.slots.size(); ++index)
        to.slots[index].color = mix(from.slots[index].color, to.slots[index].color, share);
    // A mesh deformed only in `from` gets an empty entry, so that its offsets fade to zero instead
    // of vanishing at once. Entries that `to` already has are left alone.
    for (const auto& entry : from.deforms)
        to.deforms.try_emplace(entry.first);
    for (auto& [mesh, deform] : to.deforms)
        deform = mix(from.deforms.contains(mesh) ? from.deforms.at(mesh) : Deform{}, deform, share);
    return to;
}

std::vector<Transform> placeBones(const Model& model, const Pose& pose) {
    std::vector<Transform> placed;
    for (const Bone& bone : model.bones) {
        // The number placed so far is the index of this bone, and its parent, being earlier, is
        // already among them.
        const Transform local = localTransform(pose.bones[placed.size()]);
        placed.push_back(bone.parent ? underParent(bone, local, placed[*bone.parent]) : local);
    }
    return placed;
}

std::vector<MeshPart> meshParts(const Model& model, const Pose& pose, const std::string& skin) {
    const std::vector<Transform> bones = placeBones(model, pose);
    std::vector<MeshPart> parts;
    for (const std::size_t slot : pose.drawOrder) {
        const Attachment* attachment = model.attachment(skin, slot, pose.slots[slot].attachment);
        if (!attachment) attachment = model.attachment("default", slot, pose.slots[slot].attachment);
        if (!attachment) continue;
        const Blend blend = model.slots[slot].blend;
        // Joins an attachment only to the part just before it, as joining an earlier one would
        // change what covers what. Pages A, A, B, A make three parts.
        if (parts.empty() || parts.back().texture != attachment->page || parts.back().blend != blend)
            parts.push_back({attachment->page, blend});
        const auto& [deformSkin, deformName] = attachment->deformedAs;
        // Deforms are keyed by the mesh they were made for, so a linked mesh finds its parent's
        // offsets here.
        const auto deform = pose.deforms.find(model.attachment(deformSkin, slot, deformName));
        addTriangles(parts.back(), *attachment, pose.slots[slot].color,
                     deform == pose.deforms.end() ? nullptr : &deform->second, bones);
    }
    return parts;
}

} // namespace torva::skeletal
