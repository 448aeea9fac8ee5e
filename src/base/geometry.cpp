/*
 * Computes with upright rectangles and affine maps. `of` builds a map from a placement, `apply`
 * carries a rectangle through it, and `inverse` leads back. The result of `apply` is again upright
 * and encloses the turned shape, so turning a rectangle and turning it back can leave it larger.
 */
#include "base/geometry.hpp"

#include <algorithm>

namespace torva {

// Strict on all sides: rectangles that merely share an edge do not overlap, though `contains`
// counts a point on that edge in both.
bool Bounds::overlaps(const Bounds& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

// An empty rectangle is not skipped: a default one stretches the union to the origin.
Bounds Bounds::united(const Bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Transform Transform::of(Point position, double rotation, double xScale, double yScale) {
    // Leaves `b` and `c` at zero, so that `apply` can take its short way.
    if (rotation == 0) return {xScale, 0, 0, yScale, position.x, position.y};
    const double cosine = std::cos(radians(rotation));
    const double sine = std::sin(radians(rotation));
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Bounds Transform::apply(const Bounds& bounds) const {
    if (b == 0 && c == 0) {
        // Upright, as most are: two corners tell it all.
        const double left = a * bounds.left + tx;
        const double right = a * bounds.right + tx;
        const double top = d * bounds.top + ty;
        const double bottom = d * bounds.bottom + ty;
        // A negative scale swaps the sides: with a = -1 and tx = 0, 10 to 30 becomes -30 to -10.
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    const auto corner = [this](double x, double y) {
        const Point moved = apply(Point{x, y});
        return Bounds{moved.x, moved.y, moved.x, moved.y};
    };
    return corner(bounds.left, bounds.top)
        .united(corner(bounds.right, bounds.top))
        .united(corner(bounds.left, bounds.bottom))
        .united(corner(bounds.right, bounds.bottom));
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    // `isnormal` also refuses subnormal, infinite and not-a-number determinants, not zero alone.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Transform{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * ty - d * tx) / determinant,
                     (b * tx - a * ty) / determinant};
}

} // namespace torva
