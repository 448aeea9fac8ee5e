#pragma once

#include "platform/display.hpp"

#include <algorithm>
#include <variant>

namespace torva::detail {

struct Figure;
struct TextLayout;

/// What an object shows; nothing for a group. It is never changed but replaced, so a capture may share it.
using Body = std::variant<std::monostate, Texture, std::shared_ptr<const Figure>, std::shared_ptr<const TextLayout>,
                          std::shared_ptr<const std::vector<MeshPart>>>;

/// Null when the body is of another kind.
template <class Kind>
[[nodiscard]] const Kind* bodyAs(const Body& body) {
    const auto* held = std::get_if<std::shared_ptr<const Kind>>(&body);
    return held ? held->get() : nullptr;
}

struct MaskImage {
    Texture texture;
    Transform placement; ///< From the mask's unit square to the coordinates of what it masks.
    bool showOutside = false;
};

[[nodiscard]] constexpr Bounds grown(const Bounds& box, double margin) {
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

/// As `Transform::apply`, with the upright map, which the walk of a busy frame asks for thousands of times, worked out
/// in place.
[[nodiscard]] inline Bounds mappedBox(const Transform& transform, const Bounds& box) {
    if (transform.b != 0 || transform.c != 0) return transform.apply(box);
    const double left = transform.a * box.left + transform.tx;
    const double right = transform.a * box.right + transform.tx;
    const double top = transform.d * box.top + transform.ty;
    const double bottom = transform.d * box.bottom + transform.ty;
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

/// Listeners are shared, so that one that is running survives its own removal.
template <class Listener>
using Listeners = std::vector<std::shared_ptr<const Listener>>;

/// The display object behind a `Node`. What the walk of every frame reads of each object comes first, in as few cache
/// lines as it fits in, since a busy frame walks thousands of them.
struct Object {
    Object* parent = nullptr;
    std::vector<Object*> children;
    Body body;

    Point position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    Point anchor = anchor::center;
    Bounds box;          ///< Of the body, in its own coordinates.
    double overhang = 0; ///< How far a stroke or an outline is drawn beyond the box.

    double alpha = 1;
    Color fill;
    bool anchored = true;
    bool visible = true;
    Blend blend = Blend::Normal;
    std::unique_ptr<MaskImage> mask;
    std::shared_ptr<const Effect> effect;
    /// The reach in the parent's coordinates, kept until the object or something in it moves.
    mutable std::optional<Bounds> knownPlacedReach;
    std::optional<Bounds> clip;
    /// A box around all that a group draws, kept until something in it moves, so that it can be culled as one.
    mutable std::optional<Bounds> knownReach;

    NodeId id;
    std::uint64_t serial = 0; ///< Counts up with every object made.
    bool alwaysHitTestable = false;
    bool passesTouches = false;
    bool tweensProtected = false;
    std::string name;
    Listeners<TouchListener> touchListeners;
    Listeners<TapListener> tapListeners;
    std::vector<Action> removalActions;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> attachments;

    [[nodiscard]] bool isGroup() const { return body.index() == 0; }
    [[nodiscard]] bool shows() const { return visible && alpha > 0; }
    [[nodiscard]] bool listens() const { return !touchListeners.empty() || !tapListeners.empty(); }

    // The walk of every frame asks these of every object, so the common cases are worked out here.
    [[nodiscard]] Transform toParent() const {
        if (rotation != 0) return Transform::of(position, rotation, xScale, yScale);
        return {xScale, 0, 0, yScale, position.x, position.y};
    }
    [[nodiscard]] Transform toContent() const;
    /// The body's box in the object's coordinates, where the anchor is the origin.
    [[nodiscard]] Bounds anchoredBox() const {
        if (!anchored) return box;
        const double width = box.width();
        const double height = box.height();
        return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
    }
    /// The upright box around the object once it is mapped; an empty group is the point at its origin.
    [[nodiscard]] Bounds boundsUnder(const Transform& transform) const;
    /// In the object's coordinates, and possibly larger than what is drawn.
    [[nodiscard]] Bounds reach() const {
        if (!isGroup()) return grown(anchoredBox(), overhang);
        return knownReach ? *knownReach : groupReach();
    }
    /// The reach in the parent's coordinates.
    [[nodiscard]] const Bounds& placedReach() const {
        return knownPlacedReach ? *knownPlacedReach : placedReach(toParent());
    }
    /// The same, for a walk that has `toParent()` at hand.
    [[nodiscard]] const Bounds& placedReach(const Transform& toParent) const {
        if (!knownPlacedReach) knownPlacedReach = mappedBox(toParent, reach());
        return *knownPlacedReach;
    }

    void setBody(Body newBody, const Bounds& newBox, double newOverhang = 0);
    /// To be called after any change of place or size.
    void moved() const {
        knownPlacedReach.reset();
        // The ancestors of a group whose reach is unknown do not know theirs either.
        for (const Object* group = parent; group && group->knownReach; group = group->parent) {
            group->knownReach.reset();
            group->knownPlacedReach.reset();
        }
    }

private:
    [[nodiscard]] Bounds groupReach() const;
};

/// Null when the object has been removed.
[[nodiscard]] Object* objectOf(NodeId id);

[[nodiscard]] Bounds boundsOf(const std::vector<Point>& points);
/// The map from the unit square to the box.
[[nodiscard]] constexpr Transform unitSquareTo(const Bounds& box) {
    return {box.width(), 0, 0, box.height(), box.left, box.top};
}

inline constexpr Bounds unitSquare{0, 0, 1, 1};
/// The screen as it shows now: the live landscape, or the earlier generation's portrait.
[[nodiscard]] inline Bounds screenBox() {
    const Size size = screen::size();
    return {0, 0, size.width, size.height};
}

} // namespace torva::detail
