/*
 * Turns handles into readings and changes of display objects. A handle holds only an id, which
 * `objectOf` looks up anew in the functions here, so no pointer to an `Object` outlives the call
 * that fetched it. Plain properties pass through `read` and `write`; position, scale, rotation and
 * anchor pass through `place`, which refuses non-finite numbers and then calls `moved()`. Dropped
 * listeners and replaced attachments go to `world().released` rather than being destroyed on the
 * spot, since their own code may be running.
 */
#include "platform/node.hpp"

#include "platform/world.hpp"

#include <algorithm>
#include <cmath>

namespace torva {
namespace {

using detail::Object;
using detail::objectOf;
using detail::world;

// Gives a copy of the property. A dead object gives `T{}` unless the caller names another value,
// so even a scale reads as 0 then, not 1.
template <class T>
T read(NodeId id, T Object::*property, T whenDead = {}) {
    const Object* object = objectOf(id);
    return object ? object->*property : whenDead;
}

// `type_identity_t` keeps `value` out of the deduction: `T` comes from the property alone, and
// `nullptr` or `std::nullopt` convert to it. It does not call `moved()`, so whatever changes an
// object's place needs `place` instead.
template <class T>
void write(NodeId id, T Object::*property, std::type_identity_t<T> value) {
    if (Object* object = objectOf(id)) object->*property = std::move(value);
}

/// A value that is no finite number, as a division by zero gives, leaves the object as it was.
void assign(double& property, double value) {
    if (std::isfinite(value)) property = value;
}

// `moved()` comes after the assignment, and is called even when `assign` has refused the value.
void place(NodeId id, double Object::*property, double value) {
    if (Object* object = objectOf(id)) {
        assign(object->*property, value);
        object->moved();
    }
}

// Each coordinate is judged by itself: {NaN, 5} keeps the old x and still sets y to 5.
void place(NodeId id, Point Object::*property, Point value) {
    if (Object* object = objectOf(id)) {
        assign((object->*property).x, value.x);
        assign((object->*property).y, value.y);
        object->moved();
    }
}

Bounds ownBounds(NodeId id) {
    const Object* object = objectOf(id);
    if (!object) return {};
    return object->isGroup() ? object->boundsUnder({}) : object->box;
}

// Goes from the last child to the first, as the last is drawn in front, and searches a child's
// descendants before testing the child. With children `a` and a group `g` that holds another `a`,
// the one inside `g` is found. The starting group itself is not tested.
Node frontmostNamed(const Object& group, std::string_view name) {
    for (auto child = group.children.rbegin(); child != group.children.rend(); ++child) {
        if (const Node found = frontmostNamed(**child, name); found != Node()) return found;
        if ((*child)->name == name) return Node((*child)->id);
    }
    return {};
}

} // namespace

bool Node::alive() const {
    return objectOf(id_) != nullptr;
}

void Node::remove() const {
    Object* object = objectOf(id_);
    if (!object) return;
    // The removal actions run only after `tree.remove` has returned, so they may use the tree
    // themselves without meeting a half-finished removal.
    for (const Action& action : world().tree.remove(*object, world().released))
        action();
}

double Node::x() const {
    return position().x;
}
double Node::y() const {
    return position().y;
}
Point Node::position() const {
    return read(id_, &Object::position);
}
double Node::xScale() const {
    return read(id_, &Object::xScale);
}
double Node::yScale() const {
    return read(id_, &Object::yScale);
}
double Node::rotation() const {
    return read(id_, &Object::rotation);
}
Point Node::anchor() const {
    return read(id_, &Object::anchor);
}
void Node::setX(double x) const {
    setPosition({x, y()});
}
void Node::setY(double y) const {
    setPosition({x(), y});
}
void Node::setPosition(Point position) const {
    place(id_, &Object::position, position);
}
void Node::moveBy(double dx, double dy) const {
    setPosition(position() + Point{dx, dy});
}
void Node::setXScale(double scale) const {
    place(id_, &Object::xScale, scale);
}
void Node::setYScale(double scale) const {
    place(id_, &Object::yScale, scale);
}
void Node::setScale(double scale) const {
    setScale(scale, scale);
}
void Node::setScale(double xScale, double yScale) const {
    setXScale(xScale);
    setYScale(yScale);
}
void Node::setRotation(double degrees) const {
    place(id_, &Object::rotation, degrees);
}
void Node::setAnchor(Point anchor) const {
    place(id_, &Object::anchor, anchor);
}

double Node::width() const {
    return ownBounds(id_).width();
}
double Node::height() const {
    return ownBounds(id_).height();
}
// A negative scale mirrors but still takes up room, hence `abs`: a width of 80 at scale -0.5 gives
// 40.
double Node::getWidth() const {
    return width() * std::abs(xScale());
}
double Node::getHeight() const {
    return height() * std::abs(yScale());
}

Bounds Node::boundsInParent() const {
    const Object* object = objectOf(id_);
    return object ? object->boundsUnder(object->toParent()) : Bounds{};
}

Bounds Node::contentBounds() const {
    const Object* object = objectOf(id_);
    return object ? object->boundsUnder(object->toContent()) : Bounds{};
}

Point Node::localToContent(Point point) const {
    const Object* object = objectOf(id_);
    return object ? object->toContent().apply(point) : Point{};
}

Point Node::contentToLocal(Point point) const {
    const Object* object = objectOf(id_);
    if (!object) return {};
    // An object scaled to 0 has no inverse, as many local points share one place on the screen.
    // The answer is then the origin, which callers cannot tell from a real result.
    const std::optional<Transform> inverse = object->toContent().inverse();
    return inverse ? inverse->apply(point) : Point{};
}

double Node::alpha() const {
    return read(id_, &Object::alpha);
}
bool Node::visible() const {
    return read(id_, &Object::visible);
}
Color Node::fill() const {
    return read(id_, &Object::fill, transparent);
}
// Clamps to 0 to 1. NaN fails `alpha > 0` and so becomes 0, whereas `place` would have kept the
// old value.
void Node::setAlpha(double alpha) const {
    write(id_, &Object::alpha, alpha > 0 ? std::min(alpha, 1.0) : 0);
}
void Node::setVisible(bool visible) const {
    write(id_, &Object::visible, visible);
}
void Node::setFill(Color color) const {
    write(id_, &Object::fill, color);
}
void Node::setBlend(Blend blend) const {
    write(id_, &Object::blend, blend);
}

Effect Node::effect() const {
    const std::shared_ptr<const Effect> effect = read(id_, &Object::effect);
    return effect ? *effect : Effect{};
}

// Puts a fresh copy in place of the old effect rather than changing it, so whoever still shares
// the old one sees no change. An infinite amount becomes 1; minus infinity and NaN become 0.
void Node::setEffect(const Effect& effect) const {
    if (effect.kind == Effect::Kind::None) return clearEffect();
    auto copy = std::make_shared<Effect>(effect);
    if (!std::isfinite(copy->amount)) copy->amount = copy->amount > 0 ? 1 : 0;
    write(id_, &Object::effect, std::move(copy));
}

// Goes through `setEffect` for its check of the amount. While the kind is `None` this ends in
// `clearEffect`, so an amount alone creates no effect.
void Node::setEffectAmount(double amount) const {
    Effect changed = effect();
    changed.amount = amount;
    setEffect(changed);
}

void Node::clearEffect() const {
    write(id_, &Object::effect, nullptr);
}

void Node::setMask(const Mask& mask) const {
    // Without this a dead handle would still load the image, or report it missing.
    if (!alive()) return;
    Texture texture = loadTexture(mask.path, Folder::Resources);
    if (!texture) texture = loadTexture(mask.path, Folder::Documents);
    if (!texture) {
        files::reportMissing(mask.path);
        // An image found in neither folder also takes away the mask set before.
        return write(id_, &Object::mask, nullptr);
    }
    // Read from right to left: the unit square is stretched to the image's size around the origin,
    // then scaled, turned and moved. For a 64 by 32 image at scale 2, unturned, at (10, 0), the
    // corner (0, 0) goes to (-32, -16), then to (-54, -32). The size must be read before `texture`
    // is moved away below.
    const Transform placement = Transform::of(mask.position, mask.rotation, mask.xScale, mask.yScale) *
                                detail::unitSquareTo(Bounds::around({}, sizeOf(texture)));
    write(id_, &Object::mask,
          std::make_unique<detail::MaskImage>(detail::MaskImage{std::move(texture), placement, mask.showOutside}));
}

void Node::setClip(const Bounds& box) const {
    write(id_, &Object::clip, box);
}

// Mask and clip are separate fields and may both be set; this drops both, while `setMask` leaves
// the clip alone.
void Node::clearMask() const {
    write(id_, &Object::mask, nullptr);
    write(id_, &Object::clip, std::nullopt);
}

Group Node::parent() const {
    const Object* parent = read(id_, &Object::parent);
    return parent ? Group(parent->id) : Group();
}

// The index passed on is the child count with this object still included. Without a parent the
// group is dead and nothing happens.
void Node::toFront() const {
    parent().insert(*this);
}
void Node::toBack() const {
    parent().insertAt(0, *this);
}
std::string Node::name() const {
    return read(id_, &Object::name);
}
void Node::setName(std::string_view name) const {
    write(id_, &Object::name, std::string(name));
}

void Node::onTouch(TouchListener listener) const {
    Object* object = objectOf(id_);
    if (object && listener) object->touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::onTap(TapListener listener) const {
    Object* object = objectOf(id_);
    if (object && listener) object->tapListeners.push_back(std::make_shared<TapListener>(std::move(listener)));
}

void Node::clearInputListeners() const {
    Object* object = objectOf(id_);
    if (!object) return;
    // Empties both lists at once but keeps the listeners alive in `released`, so that a listener
    // may call this while it runs.
    auto dropped = std::pair(std::exchange(object->touchListeners, {}), std::exchange(object->tapListeners, {}));
    world().released.push_back(std::make_shared<decltype(dropped)>(std::move(dropped)));
}

void Node::takeFocus() const {
    if (alive()) world().input.setFocus(id_);
}

void Node::setHitTestable(bool always) const {
    write(id_, &Object::alwaysHitTestable, always);
}

// On a dead handle the action is dropped and never runs.
void Node::onRemove(Action action) const {
    Object* object = objectOf(id_);
    if (object && action) object->removalActions.push_back(std::move(action));
}

// Keeps at most one value per type. A replaced value goes to `released`, as it may be the very one
// asking for its replacement; on a dead handle the new value goes there, which keeps the reference
// returned by `attach` valid for a while.
void Node::store(std::type_index type, std::shared_ptr<void> value) const {
    Object* object = objectOf(id_);
    if (!object) return world().released.push_back(std::move(value));
    for (auto& [heldType, held] : object->attachments)
        if (heldType == type) return world().released.push_back(std::exchange(held, std::move(value)));
    object->attachments.emplace_back(type, std::move(value));
}

// Matches the exact type only, which makes the cast in `attached` sound: a value attached as a
// derived class is not found under its base.
void* Node::stored(std::type_index type) const {
    if (const Object* object = objectOf(id_))
        for (const auto& [heldType, held] : object->attachments)
            if (heldType == type) return held.get();
    return nullptr;
}

void Group::insert(Node child) const {
    insertAt(childCount(), child);
}

void Group::insertAt(int index, Node child) const {
    Object* group = objectOf(id());
    Object* object = objectOf(child.id());
    // Clamped before the cast, since -1 as a `size_t` would be the largest index. `isGroup` is
    // tested because a `Group` handle can be made from any id.
    if (group && group->isGroup() && object)
        detail::Tree::insert(*group, static_cast<std::size_t>(std::max(index, 0)), *object);
}

int Group::childCount() const {
    const Object* group = objectOf(id());
    return group ? static_cast<int>(group->children.size()) : 0;
}

std::vector<Node> Group::children() const {
    std::vector<Node> nodes;
    if (const Object* group = objectOf(id()))
        for (const Object* child : group->children)
            nodes.emplace_back(child->id);
    return nodes;
}

Node Group::find(std::string_view name) const {
    const Object* group = objectOf(id());
    // An empty name is refused, or it would match the first object whose name is empty.
    return group && !name.empty() ? frontmostNamed(*group, name) : Node();
}

// Works on a snapshot, as each removal changes the list. A child already removed by another's
// removal action is a dead handle by its turn, and `remove` skips it.
void Group::removeChildren() const {
    const std::vector<Node> nodes = children();
    std::for_each(nodes.rbegin(), nodes.rend(), std::mem_fn(&Node::remove));
}

Group asGroup(Node node) {
    const Object* object = objectOf(node.id());
    return object && object->isGroup() ? Group(node.id()) : Group();
}

} // namespace torva
