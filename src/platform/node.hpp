#pragma once

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "platform/effect.hpp"
#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/owner.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace torva {

class Group;

enum class Blend { Normal, Add, Multiply, Screen };

namespace anchor {
inline constexpr Point topLeft{0, 0};
inline constexpr Point top{0.5, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point center{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottom{0.5, 1};
inline constexpr Point bottomRight{1, 1};
} // namespace anchor

/// A bitmap mask: white shows, black hides, and all beyond the bitmap is hidden unless `showOutside` is set. It is
/// centred on `position` in the object's own coordinates, one pixel to a unit before scaling.
struct Mask {
    std::string path;
    Point position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    bool showOutside = false;
};

/// A handle to a display object: cheap to copy, and unable to dangle. Once the object is removed, `alive()` is false,
/// every change does nothing and every reading gives zero. A default handle is dead.
class Node {
public:
    Node() = default;
    explicit Node(NodeId id) : id_(id) {}

    [[nodiscard]] NodeId id() const { return id_; }
    [[nodiscard]] bool alive() const;
    operator Owner() const { return Owner(id_); }
    bool operator==(const Node&) const = default;

    /// Takes the object and all it holds off the display, with their listeners and tweens. The memory is freed after
    /// the running event, so a handler may remove its own window.
    void remove() const;

    // Place. Positions are in the parent's coordinates, rotations in degrees clockwise.
    [[nodiscard]] double x() const;
    [[nodiscard]] double y() const;
    [[nodiscard]] Point position() const;
    [[nodiscard]] double xScale() const;
    [[nodiscard]] double yScale() const;
    [[nodiscard]] double rotation() const;
    [[nodiscard]] Point anchor() const;
    void setX(double x) const;
    void setY(double y) const;
    void setPosition(Point position) const;
    void moveBy(double dx, double dy) const;
    void setXScale(double scale) const;
    void setYScale(double scale) const;
    void setScale(double scale) const;
    void setScale(double xScale, double yScale) const;
    void setRotation(double degrees) const;
    /// The point of the object that stands at its position; the centre at first. A group has none: its origin does.
    void setAnchor(Point anchor) const;

    // Size. A group's is that of what it holds.
    /// Before the object's own scale.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    /// After the object's own scale.
    [[nodiscard]] double getWidth() const;
    [[nodiscard]] double getHeight() const;
    /// The upright box around the object in its parent's coordinates, and on the screen.
    [[nodiscard]] Bounds boundsInParent() const;
    [[nodiscard]] Bounds contentBounds() const;
    [[nodiscard]] Point localToContent(Point point = {}) const;
    [[nodiscard]] Point contentToLocal(Point point) const;

    // Look.
    [[nodiscard]] double alpha() const;
    [[nodiscard]] bool visible() const;
    [[nodiscard]] Color fill() const;
    void setAlpha(double alpha) const;
    void setVisible(bool visible) const;
    /// The colour of a shape, a line or a text, or the tint of an image. Groups have no fill, blend or effect.
    void setFill(Color color) const;
    void setBlend(Blend blend) const;
    [[nodiscard]] Effect effect() const;
    void setEffect(const Effect& effect) const;
    void setEffectAmount(double amount) const;
    void clearEffect() const;
    /// The mask's image is looked for among the resources, then the documents.
    void setMask(const Mask& mask) const;
    /// Shows, and lets touches reach, only what lies within the box, given in the object's own coordinates.
    void setClip(const Bounds& box) const;
    void clearMask() const;

    // Tree.
    [[nodiscard]] Group parent() const;
    void toFront() const;
    void toBack() const;
    /// Layouts and the driver find objects by name.
    [[nodiscard]] std::string name() const;
    void setName(std::string_view name) const;

    // Input. An object may have several listeners; all hear the event, and it stops here if any returns true.
    void onTouch(TouchListener listener) const;
    void onTap(TapListener listener) const;
    void clearInputListeners() const;
    /// Sends the rest of the running touch to this object alone.
    void takeFocus() const;
    /// Lets the object take touches even while hidden or at alpha 0.
    void setHitTestable(bool always) const;

    /// Runs when the object is removed, by whatever way, but not when the runtime ends. The handle is dead by then.
    void onRemove(Action action) const;

    /// Makes a `T` that lives as long as this object (and until the running event has ended), replacing an earlier
    /// `T`. It is how a widget keeps its state and how a window's class is owned by its root group:
    /// `root.attach<PresentBox>(root).open()`. On a dead handle the `T` lasts for the running event.
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) const {
        auto value = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        T& reference = *value;
        store(typeid(T), std::move(value));
        return reference;
    }
    /// Null when the object is dead or has no `T`.
    template <class T>
    [[nodiscard]] T* attached() const {
        return static_cast<T*>(stored(typeid(T)));
    }

private:
    void store(std::type_index type, std::shared_ptr<void> value) const;
    [[nodiscard]] void* stored(std::type_index type) const;

    NodeId id_;
};

/// Gives a handle type the setters that return it, so that an object is made and placed in one expression:
/// `newRect(panel, 80, 20).at(0, -40).filled(black).withAlpha(0.5)`. Widgets derive from it too.
template <class Self, class Base = Node>
class Chainable : public Base {
public:
    Chainable() = default;
    explicit Chainable(NodeId id) : Base(id) {}

    Self at(double x, double y) const { return at({x, y}); }
    Self at(Point position) const { return this->setPosition(position), self(); }
    Self anchored(Point anchor) const { return this->setAnchor(anchor), self(); }
    /// Replaces the scale.
    Self withScale(double scale) const { return withScale(scale, scale); }
    Self withScale(double x, double y) const { return this->setScale(x, y), self(); }
    /// Multiplies the scale.
    Self scaledBy(double factor) const { return scaledBy(factor, factor); }
    Self scaledBy(double x, double y) const { return withScale(this->xScale() * x, this->yScale() * y); }
    /// Sets the scale that shows the object at this size.
    Self sized(double width, double height) const {
        const Size natural{this->width(), this->height()};
        return withScale(natural.width > 0 ? width / natural.width : 1,
                         natural.height > 0 ? height / natural.height : 1);
    }
    Self rotated(double degrees) const { return this->setRotation(degrees), self(); }
    Self withAlpha(double alpha) const { return this->setAlpha(alpha), self(); }
    Self shown(bool visible) const { return this->setVisible(visible), self(); }
    Self hidden() const { return shown(false); }
    Self filled(Color color) const { return this->setFill(color), self(); }
    Self blended(Blend blend) const { return this->setBlend(blend), self(); }
    Self withEffect(const Effect& effect) const { return this->setEffect(effect), self(); }
    Self named(std::string_view name) const { return this->setName(name), self(); }

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

/// Holds other objects, drawn first to last.
class Group : public Chainable<Group> {
public:
    using Chainable::Chainable;

    /// Moves the object here, in front, keeping its own position and scale.
    void insert(Node child) const;
    /// As `insert`, at that place counted from 0 at the back.
    void insertAt(int index, Node child) const;
    [[nodiscard]] int childCount() const;
    /// A snapshot, back to front.
    [[nodiscard]] std::vector<Node> children() const;
    /// The frontmost descendant of that name.
    [[nodiscard]] Node find(std::string_view name) const;
    void removeChildren() const;
};

/// The handle as a group; dead when the object is none.
[[nodiscard]] Group asGroup(Node node);

} // namespace torva
