#pragma once

#include "platform/tree/object.hpp"

#include <algorithm>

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
[[nodiscard]] inline Bounds intersection(const Bounds& a, const Bounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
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
    /// On the screen, before any clip; for a group that did not know its reach, the box of the region around it.
    Bounds reach;

    [[nodiscard]] const Region& region() const { return **sharedRegion; }
};

/// Where a walk starts.
struct Outset {
    Transform toContent;
    SharedRegion region;

    /// That of the object's parent, for a view of that part of the screen.
    [[nodiscard]] static Outset around(const Object& object, const Bounds& view = screenBox());
};

/// The walk of an object that holds nothing and cuts nothing, as most are, without the rest of the walk's cost.
template <class Enters, class Visit>
void walkLeaf(const Object& object, const Placement& outer, const Enters& enters, const Visit& visit) {
    if (!enters(object)) return;
    const Transform toParent = object.toParent();
    const Transform toContent = outer.toContent * toParent;
    const bool upright = outer.toContent.b == 0 && outer.toContent.c == 0;
    const Bounds reach =
        upright ? mappedBox(outer.toContent, object.placedReach(toParent)) : toContent.apply(object.reach());
    if (hasArea(intersection(reach, outer.region().box)))
        visit(object, Placement{toContent, outer.alpha * object.alpha, outer.sharedRegion, reach});
}

/// Calls `visit(object, placement)` back to front, a group before its children, for all that `enters` accepts and that
/// is not off the screen or clipped away.
template <class Enters, class Visit>
void walk(const Object& object, const Placement& outer, const Enters& enters, const Visit& visit) {
    if (!enters(object)) return;
    const Transform toContent = outer.toContent * object.toParent();
    // A group whose reach is unknown, as one is after any of its children moved, learns it below from the children,
    // which the walk places anyway, rather than in a pass of its own; until then it is not culled as one.
    const bool learnsReach = object.isGroup() && !object.knownReach;
    Bounds reach = outer.region().box;
    if (!learnsReach) {
        // An upright map takes a box to the box around its image, so the reach that the parent keeps serves.
        const bool upright = outer.toContent.b == 0 && outer.toContent.c == 0;
        reach = upright ? mappedBox(outer.toContent, object.placedReach()) : toContent.apply(object.reach());
        if (!hasArea(intersection(reach, outer.region().box))) return;
    }

    Placement placement{toContent, outer.alpha * object.alpha, outer.sharedRegion, reach};
    SharedRegion narrowed;
    if (object.clip || object.mask) {
        narrowed = std::make_shared<Region>(outer.region().narrowedBy(object, toContent));
        placement.sharedRegion = &narrowed;
        if (!learnsReach && !hasArea(intersection(reach, narrowed->box))) return;
    }
    visit(object, placement);
    if (!learnsReach) {
        for (const Object* child : object.children) {
            if (child->isGroup() || child->clip || child->mask || !child->children.empty())
                walk(*child, placement, enters, visit);
            else
                walkLeaf(*child, placement, enters, visit);
        }
        return;
    }
    std::optional<Bounds> all;
    for (const Object* child : object.children) {
        if (child->isGroup() || child->clip || child->mask || !child->children.empty())
            walk(*child, placement, enters, visit);
        else
            walkLeaf(*child, placement, enters, visit);
        const Bounds& part = child->placedReach();
        if (!all)
            all = part;
        else // As `Bounds::united`, in place, since it is asked of every child that moved.
            all = Bounds{std::min(all->left, part.left), std::min(all->top, part.top), std::max(all->right, part.right),
                         std::max(all->bottom, part.bottom)};
    }
    object.knownReach = all.value_or(Bounds{});
}

template <class Enters, class Visit>
void walk(const Object& object, const Outset& outset, const Enters& enters, const Visit& visit) {
    walk(object, Placement{outset.toContent, 1, &outset.region, {}}, enters, visit);
}

} // namespace torva::detail
