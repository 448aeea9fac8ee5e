/*
 * Provides plane geometry as plain values whose operations return new values and leave their
 * operands alone. Placements become `Transform` maps, nested ones are multiplied with the
 * outermost on the left, and the product then moves points or rectangles. Equality compares the
 * doubles exactly, with no tolerance for rounding.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace torva {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point point, double factor) {
    return {point.x * factor, point.y * factor};
}
// `hypot` avoids the overflow that squaring large differences could bring.
inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle; y grows downwards.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // A width of 4 around x = 10 spans 8 to 12.
    [[nodiscard]] static constexpr Bounds around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }
    // Negative when `right` is less than `left`; the fields are stored as given, not sorted.
    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // All four edges belong to the rectangle. One with swapped sides contains no point.
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    [[nodiscard]] bool overlaps(const Bounds& other) const;
    [[nodiscard]] Bounds united(const Bounds& other) const;

    bool operator==(const Bounds&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults are the identity map, which moves nothing.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by degrees, then moves.
    [[nodiscard]] static Transform of(Point position, double rotation, double xScale, double yScale);
    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Bounds apply(const Bounds& bounds) const;
    /// Nothing when the map flattens the plane.
    [[nodiscard]] std::optional<Transform> inverse() const;
    /// The map that applies `inner` first.
    [[nodiscard]] constexpr Transform operator*(const Transform& inner) const {
        // Order matters. Doubling times a move by 5 has tx = 2 * 5 = 10 and takes x = 1 to 12,
        // while the move times the doubling takes it to 7.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

} // namespace torva
