#pragma once

#include "base/record.hpp"
#include "platform/skeleton/atlas.hpp"
#include "platform/skeleton/curve.hpp"

/// What a skeleton file describes. Here y points up and angles turn counter-clockwise, in degrees. Every index has
/// been checked by `readModel`.
namespace torva::skeletal {

struct BonePose {
    Point position;
    double rotation = 0;
    Point scale{1, 1};
    Point shear;
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent; ///< Comes earlier in the list.
    BonePose setup;
    bool inheritsRotation = true;
    bool inheritsScale = true;
};

struct Slot {
    std::string name;
    std::size_t bone = 0;
    std::string attachment;
    Color color;
    Blend blend = Blend::Normal;
};

/// A bone's share in where a vertex stands.
struct Influence {
    std::size_t vertex = 0;
    std::size_t bone = 0;
    Point position;
    double weight = 1;
};

/// Textured triangles. A region is a mesh of four vertices, and a plain mesh a weighted one with a single bone.
struct Attachment {
    Texture page;
    Color color;
    std::vector<Point> uvs;
    std::vector<Influence> influences;
    std::vector<std::uint32_t> triangles;
    /// The deform timelines that move it are those of this skin and name: its own, or a linked mesh's parent's.
    std::pair<std::string, std::string> deformedAs;
};

/// By slot and name.
using Skin = std::map<std::pair<std::size_t, std::string>, Attachment>;
/// An offset for each influence; those left out are zero.
using Deform = std::vector<Point>;
using DrawOrder = std::vector<std::size_t>;

/// Keys are relative to the setup pose.
struct BoneTimelines {
    std::size_t bone = 0;
    Timeline<double> rotate;
    Timeline<Point> translate, scale, shear;
};

struct SlotTimelines {
    std::size_t slot = 0;
    Timeline<std::string> attachment;
    Timeline<Color> color;
};

struct DeformTimeline {
    const Attachment* mesh = nullptr;
    Timeline<Deform> keys;
};

struct Animation {
    std::string name;
    double duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<DeformTimeline> deforms;
    Timeline<DrawOrder> drawOrder;
    Timeline<std::string> events;
};

struct Model {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;

    /// Null when that skin has none.
    [[nodiscard]] const Attachment* attachment(const std::string& skin, std::size_t slot,
                                               const std::string& name) const;
};

/// Null when the data is garbled or names a bone, slot or region that does not exist.
[[nodiscard]] std::unique_ptr<const Model> readModel(const Record& json, const Atlas& atlas);

template <class Named>
[[nodiscard]] std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    for (std::size_t index = 0; index < list.size(); ++index)
        if (list[index].name == name) return index;
    return std::nullopt;
}

} // namespace torva::skeletal
