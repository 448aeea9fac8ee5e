#include "platform/tree/object.hpp"

namespace torva::detail {
namespace {

void include(std::optional<Bounds>& all, const Bounds& part) {
    all = all ? all->united(part) : part;
}

void includeBodies(std::optional<Bounds>& all, const Object& object, const Transform& transform) {
    if (!object.isGroup()) include(all, transform.apply(object.anchoredBox()));
    for (const Object* child : object.children)
        includeBodies(all, *child, transform * child->toParent());
}

} // namespace

Transform Object::toParent() const {
    return Transform::of(position, rotation, xScale, yScale);
}

Transform Object::toContent() const {
    return parent ? parent->toContent() * toParent() : toParent();
}

Bounds Object::anchoredBox() const {
    if (!anchored) return box;
    const double width = box.width();
    const double height = box.height();
    return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

Bounds Object::boundsUnder(const Transform& transform) const {
    std::optional<Bounds> all;
    includeBodies(all, *this, transform);
    return all.value_or(Bounds::around(transform.apply(Point{}), {}));
}

Bounds Object::reach() const {
    if (!isGroup()) return grown(anchoredBox(), overhang);
    if (!knownReach) {
        std::optional<Bounds> all;
        for (const Object* child : children)
            include(all, child->toParent().apply(child->reach()));
        knownReach = all.value_or(Bounds{});
    }
    return *knownReach;
}

void Object::setBody(Body newBody, const Bounds& newBox, double newOverhang) {
    body = std::move(newBody);
    box = newBox;
    overhang = newOverhang;
    moved();
}

void Object::moved() const {
    // The ancestors of a group whose reach is unknown do not know theirs either.
    for (const Object* group = parent; group && group->knownReach; group = group->parent)
        group->knownReach.reset();
}

Bounds boundsOf(const std::vector<Point>& points) {
    Bounds all = Bounds::around(points.empty() ? Point{} : points.front(), {});
    for (const Point point : points)
        all = all.united({point.x, point.y, point.x, point.y});
    return all;
}

} // namespace torva::detail
