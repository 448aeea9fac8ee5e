#pragma once

#include "platform/tree/object.hpp"

namespace torva::detail {

/// The points whose `depth` is not negative.
struct HalfPlane {
    Point normal;
    double offset = 0;

    [[nodiscard]] double depth(Point point) const { return normal.x * point.x + normal.y * point.y + offset; }
};

struct PlacedMask {
    Texture texture;
    Transform toMask; ///< From the screen to the mask's unit square.
    bool showOutside = false;
};

/// The part of the screen that an object's own clips and masks, and those of its ancestors, leave open.
struct Region {
    Bounds box;
    std::vector<HalfPlane> slantedEdges; ///< Of clips that are rotated.
    std::vector<PlacedMask> masks;

    [[nodiscard]] bool contains(Point point) const;
    /// What is left inside an object that has a clip or a mask.
    [[nodiscard]] Region narrowedBy(const Object& object, const Transform& toContent) const;
};

/// Inside out when the two do not overlap.
[[nodiscard]] Bounds intersection(const Bounds& a, const Bounds& b);
[[nodiscard]] inline bool hasArea(const Bounds& box) {
    return box.left < box.right && box.top < box.bottom;
}
[[nodiscard]] inline bool encloses(const Bounds& outer, const Bounds& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}
[[nodiscard]] inline bool isUpright(const Transform& transform) {
    return std::abs(transform.b) + std::abs(transform.c) < 1e-9;
}

using SharedRegion = std::shared_ptr<const Region>;

/// Where an object ends up on the screen.
struct Placement {
    Transform toContent;
    double alpha = 1;
    /// Held by the walk while it is inside the object; a copy of what it points to keeps the region for longer.
    const SharedRegion* sharedRegion = nullptr;
    Bounds reach; ///< On the screen, before any clip.

    [[nodiscard]] const Region& region() const { return **sharedRegion; }
};

/// Where a walk starts.
struct Outset {
    Transform toContent;
    SharedRegion region;

    /// That of the object's parent, for a view of that part of the screen.
    [[nodiscard]] static Outset around(const Object& object, const Bounds& view = screenBox());
};

/// Calls `visit(object, placement)` back to front, a group before its children, for all that `enters` accepts and that
/// is not off the screen or clipped away.
template <class Enters, class Visit>
void walk(const Object& object, const Placement& outer, const Enters& enters, const Visit& visit) {
    if (!enters(object)) return;
    const Transform toContent = outer.toContent * object.toParent();
    // An upright map takes a box to the box around its image, so the reach that the parent keeps serves.
    const bool upright = outer.toContent.b == 0 && outer.toContent.c == 0;
    const Bounds reach = upright ? outer.toContent.apply(object.placedReach()) : toContent.apply(object.reach());
    if (!hasArea(intersection(reach, outer.region().box))) return;

    Placement placement{toContent, outer.alpha * object.alpha, outer.sharedRegion, reach};
    SharedRegion narrowed;
    if (object.clip || object.mask) {
        narrowed = std::make_shared<Region>(outer.region().narrowedBy(object, toContent));
        placement.sharedRegion = &narrowed;
        if (!hasArea(intersection(reach, narrowed->box))) return;
    }
    visit(object, placement);
    for (const Object* child : object.children)
        walk(*child, placement, enters, visit);
}

template <class Enters, class Visit>
void walk(const Object& object, const Outset& outset, const Enters& enters, const Visit& visit) {
    walk(object, Placement{outset.toContent, 1, &outset.region, {}}, enters, visit);
}

} // namespace torva::detail
