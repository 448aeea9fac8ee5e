/*
 * Works out which part of the screen an object's clips and masks leave open, and whether a point
 * lies in it. A region is a box, plus half-planes for turned clips, plus the placed masks, and a
 * point must pass all three tests. Narrowing copies the region first, so siblings can go on using
 * the outer one.
 */
#include "platform/tree/region.hpp"

#include "platform/tree/texture.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

void clipTo(Region& region, const Transform& fromUnitSquare) {
    region.box = intersection(region.box, fromUnitSquare.apply(unitSquare));
    if (isUpright(fromUnitSquare)) return;
    const std::optional<Transform> to = fromUnitSquare.inverse();
    if (!to) {
        region.box = {};
        return;
    }
    // The inverse gives a point's place on the unit square, and each half-plane is one side of it:
    // x >= 0, 1 - x >= 0, and the same for y. A point at x = 1.2 has depth -0.2 on the second and
    // is outside.
    region.slantedEdges.insert(region.slantedEdges.end(), {{{to->a, to->c}, to->tx},
                                                           {{-to->a, -to->c}, 1 - to->tx},
                                                           {{to->b, to->d}, to->ty},
                                                           {{-to->b, -to->d}, 1 - to->ty}});
}

bool letsThrough(const PlacedMask& mask, Point point) {
    const Point onMask = mask.toMask.apply(point);
    return unitSquare.contains(onMask) ? mask.texture->isLightAt(onMask) : mask.showOutside;
}

} // namespace

bool Region::contains(Point point) const {
    return box.contains(point) &&
           std::all_of(slantedEdges.begin(), slantedEdges.end(),
                       [&](const HalfPlane& edge) { return edge.depth(point) >= 0; }) &&
           std::all_of(masks.begin(), masks.end(), [&](const PlacedMask& mask) { return letsThrough(mask, point); });
}

Region Region::narrowedBy(const Object& object, const Transform& toContent) const {
    Region region = *this;
    // A clip that is inside out, say left 5 and right 3, is swapped for an empty one before it is
    // mapped.
    if (object.clip) clipTo(region, toContent * unitSquareTo(hasArea(*object.clip) ? *object.clip : Bounds{}));
    if (const MaskImage* mask = object.mask.get()) {
        const Transform fromMask = toContent * mask->placement;
        // A mask that shows its outside cannot shrink the box, since points beyond its square stay
        // open.
        if (!mask->showOutside) clipTo(region, fromMask);
        if (const auto toMask = fromMask.inverse()) region.masks.push_back({mask->texture, *toMask, mask->showOutside});
    }
    return region;
}

Outset Outset::around(const Object& object, const Bounds& view) {
    return {object.parent ? object.parent->toContent() : Transform{}, std::make_shared<Region>(Region{.box = view})};
}

} // namespace torva::detail
