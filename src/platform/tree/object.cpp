/*
 * Works out where objects lie by walking the tree: up through the parents for a place, down
 * through the children for bounds. Reaches are cached on the way, and replacing a body drops those
 * it affects.
 */
#include "platform/tree/object.hpp"

namespace torva::detail {
namespace {

void include(std::optional<Bounds>& all, const Bounds& part) {
    all = all ? all->united(part) : part;
}

// Counts hidden objects too, and leaves out overhangs, unlike the reach.
void includeBodies(std::optional<Bounds>& all, const Object& object, const Transform& transform) {
    if (!object.isGroup()) include(all, transform.apply(object.anchoredBox()));
    for (const Object* child : object.children)
        includeBodies(all, *child, transform * child->toParent());
}

} // namespace

Transform Object::toContent() const {
    return parent ? parent->toContent() * toParent() : toParent();
}

Bounds Object::boundsUnder(const Transform& transform) const {
    std::optional<Bounds> all;
    includeBodies(all, *this, transform);
    return all.value_or(Bounds::around(transform.apply(Point{}), {}));
}

Bounds Object::groupReach() const {
    std::optional<Bounds> all;
    for (const Object* child : children)
        include(all, child->placedReach());
    // Kept until `moved` drops it. Asking the children has filled their caches as well, which
    // `moved` relies on when it stops at an unknown group.
    knownReach = all.value_or(Bounds{});
    return *knownReach;
}

void Object::setBody(Body newBody, const Bounds& newBox, double newOverhang) {
    body = std::move(newBody);
    box = newBox;
    overhang = newOverhang;
    moved();
}

Bounds boundsOf(const std::vector<Point>& points) {
    // Starts from the first point, so that the origin is not drawn in.
    Bounds all = Bounds::around(points.empty() ? Point{} : points.front(), {});
    for (const Point point : points)
        all = all.united({point.x, point.y, point.x, point.y});
    return all;
}

} // namespace torva::detail
