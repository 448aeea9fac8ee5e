/*
 * Walks the stage once, back to front, to list the bodies that can be hit, then reads that list
 * from its end to find the listeners under a point.
 */
#include "platform/input/hit_map.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

bool isHeard(const Object* object) {
    // A body with no listener of its own still counts if an object above it listens.
    while (object && !object->listens())
        object = object->parent;
    return object != nullptr;
}

bool isHit(const HitMap::Target& target, Point point) {
    // The cheap box test comes first. The point is then taken into the object's own space, so a
    // turned body is not hit at the empty corners of its box; a transform without an inverse is
    // never hit. The tiny margin absorbs rounding at the edges.
    if (!target.bounds.contains(point)) return false;
    const std::optional<Transform> toLocal = target.toContent.inverse();
    return toLocal && grown(target.object->anchoredBox(), 1e-9).contains(toLocal->apply(point)) &&
           target.region->contains(point);
}

} // namespace

HitMap::HitMap(const Object& stage) {
    const auto enters = [](const Object& object) { return object.shows() || object.alwaysHitTestable; };
    walk(stage, Outset::around(stage), enters, [this](const Object& object, const Placement& placement) {
        if (object.isGroup() || !isHeard(&object)) return;
        const Bounds bounds = intersection(placement.toContent.apply(object.anchoredBox()), placement.region().box);
        targets_.push_back({&object, bounds, placement.toContent, *placement.sharedRegion});
    });
}

std::vector<const Object*> HitMap::route(Point point, std::uint64_t lastSerial) const {
    std::vector<const Object*> route;
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
        if (!isHit(*target, point) || target->object->serial > lastSerial) continue;
        // Each listener is entered once, at the frontmost body that leads to it.
        for (const Object* object = target->object; object; object = object->parent)
            if (object->listens() && std::find(route.begin(), route.end(), object) == route.end())
                route.push_back(object);
    }
    return route;
}

} // namespace torva::detail
