/*
 * Builds the outlines and triangles of rectangles, polygons and lines, and the steps by which a
 * stroke's edges leave its path. Input points are first cleaned of repeats, and the triangles
 * index that cleaned outline, not the caller's points. Signs follow a y axis that points down,
 * where a positive cross product is a clockwise turn.
 */
#include "platform/tree/figure.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <numeric>

namespace torva::detail {
namespace {

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// 1 for a clockwise outline, -1 for the other way round.
double winding(const std::vector<Point>& outline) {
    // The sum is twice the signed area; an outline without area counts as clockwise.
    double area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index)
        area += cross(outline[index], outline[(index + 1) % outline.size()]);
    return area < 0 ? -1 : 1;
}

std::vector<Point> distinct(const std::vector<Point>& points, bool closed) {
    const auto same = [](Point a, Point b) { return distance(a, b) < 1e-6; };
    std::vector<Point> path;
    // A NaN or an infinity in either coordinate spoils the sum, so one test covers both. Each
    // point is compared with the last one kept, not with its neighbour in the input.
    for (const Point point : points)
        if (std::isfinite(point.x + point.y) && (path.empty() || !same(path.back(), point))) path.push_back(point);
    if (closed && path.size() > 1 && same(path.front(), path.back())) path.pop_back();
    return path;
}

// Whether the corner at `b` can be cut off: it must not bend inwards, and no other point may lie
// in the triangle or on the cut from `c` to `a`. A straight corner passes, as a flat triangle.
// Points are compared by value, so one at the same place as a corner does not block it.
bool isEar(const std::vector<Point>& outline, Point a, Point b, Point c, double turn) {
    if (cross(b - a, c - b) * turn < 0) return false;
    return std::none_of(outline.begin(), outline.end(), [&](Point p) {
        return p != a && p != b && p != c && cross(b - a, p - a) * turn > 0 && cross(c - b, p - b) * turn > 0 &&
               cross(a - c, p - c) * turn >= 0;
    });
}

/// Cuts off one corner after another. An outline that crosses itself runs out of ears, and is left unfinished.
std::vector<std::uint32_t> triangulate(const std::vector<Point>& outline) {
    const double turn = winding(outline);
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<std::uint32_t> triangles;
    // `misses` counts the corners tried since the last cut, so a full round without an ear ends
    // the loop. After a cut `at` already names the next corner. Each cut removes one point, so a
    // square gives two triangles.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        if (isEar(outline, outline[a], outline[b], outline[c], turn)) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

// For a clockwise outline this points outwards: a step to the right, (1, 0), gives (0, -1), which
// is up. Two equal points give zero instead of a division by zero.
Point normalOf(Point from, Point to) {
    const double length = distance(from, to);
    return length > 0 ? Point{to.y - from.y, from.x - to.x} * (1 / length) : Point{};
}

} // namespace

Figure rectangleFigure(Size size, double cornerRadius) {
    // Arcs of more than half the shorter side would overlap.
    const double radius = std::max(0.0, std::min({cornerRadius, size.width / 2, size.height / 2}));
    // The steps in each quarter turn grow with the root of the radius: 16 gives 2.5 * 4 = 10. A
    // sharp corner has none, and so a single point.
    const int steps = radius > 0 ? std::clamp(floorToInt(2.5 * std::sqrt(radius)), 4, 32) : 0;
    const Point inner{size.width / 2 - radius, size.height / 2 - radius};
    const Point centers[] = {inner, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};

    std::vector<Point> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = radians(90.0 * corner + 90.0 * step / std::max(steps, 1));
            points.push_back(centers[corner] + Point{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    // Where arcs meet, as in a circle, their shared ends are merged here.
    Figure figure{.kind = Figure::Kind::Rectangle, .outline = distinct(points, true), .cornerRadius = cornerRadius};
    // A fan from the first point is enough because the outline is convex: four points give 0, 1, 2
    // and 0, 2, 3.
    for (std::uint32_t index = 2; index < figure.outline.size(); ++index)
        figure.triangles.insert(figure.triangles.end(), {0, index - 1, index});
    return figure;
}

Figure polygonFigure(const std::vector<Point>& corners) {
    Figure figure{.kind = Figure::Kind::Polygon, .outline = distinct(corners, true)};
    figure.triangles = triangulate(figure.outline);
    return figure;
}

Figure lineFigure(const std::vector<Point>& points, double width) {
    Figure figure{.kind = Figure::Kind::Line, .outline = distinct(points, false), .strokeWidth = width};
    for (Point& point : figure.outline)
        point = point - points.front();
    return figure;
}

std::vector<Point> miters(const std::vector<Point>& path, bool closed) {
    const std::size_t count = path.size();
    const double outwards = closed ? winding(path) : 1;
    std::vector<Point> steps(count);
    for (std::size_t index = 0; index < count; ++index) {
        Point before = normalOf(path[(index + count - 1) % count], path[index]);
        Point after = normalOf(path[index], path[(index + 1) % count]);
        // The ends of an open path have one edge each; the index wrapped round to the far end.
        if (!closed && index == 0) before = after;
        if (!closed && index == count - 1) after = before;
        const Point mean = (before + after) * 0.5;
        // Dividing the mean normal by its squared length moves both edges by exactly one unit:
        // normals (0, -1) and (1, 0) give (1, -1). The lower bound of 1/9 keeps the step within
        // `miterLimit` on sharp corners.
        steps[index] = mean * (outwards / std::max(mean.x * mean.x + mean.y * mean.y, 1 / (miterLimit * miterLimit)));
    }
    return steps;
}

} // namespace torva::detail
