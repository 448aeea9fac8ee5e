/*
 * Draws a figure as polygons in content units and hands them to the brush. A sharp upright box
 * goes through whole; any other fill is the figure's triangles, drawn in slightly, plus a fading
 * band around them. A stroke is three bands between four rails. Rails keep one point for each
 * point of the outline, so that bands can join them index by index.
 */
#include "platform/render/figure_painter.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

using Path = std::vector<Point>;

Path mapped(Path path, const Transform& transform) {
    for (Point& point : path)
        point = transform.apply(point);
    return path;
}

Path shifted(Path path, const Path& steps, double distance) {
    for (std::size_t index = 0; index < path.size(); ++index)
        path[index] = path[index] + steps[index] * distance;
    return path;
}

/// One side of a band.
struct Rail {
    Path path;
    Color color;
};

// Both rails need the same number of points, and at least one. With four points a closed figure
// gets four quads, the last from point 3 back to point 0, and a line gets three.
void fillBetween(const FigurePainter& painter, const Rail& a, const Rail& b) {
    const std::size_t count = a.path.size();
    const bool closed = painter.figure.kind != Figure::Kind::Line;
    const auto corner = [&](const Rail& rail, std::size_t index) {
        return Corner{rail.path[index % count], painter.whiteUv, rail.color};
    };
    for (std::size_t index = 0; index < (closed ? count : count - 1); ++index)
        painter.brush.fill(std::array{corner(a, index), corner(a, index + 1), corner(b, index + 1), corner(b, index)});
}

} // namespace

void FigurePainter::fill(const Color& color) const {
    if (figure.triangles.empty() || color == transparent) return;
    const bool isPlainBox = figure.kind == Figure::Kind::Rectangle && figure.cornerRadius == 0 && isUpright(toContent);
    if (isPlainBox) return brush.fill(boundsOf(figure.outline), toContent, Bounds::around(whiteUv, {}), color);

    const Path outline = mapped(figure.outline, toContent);
    // Taken after mapping, so that the rim stays one pixel wide whatever the scale of the figure.
    const Path outwards = miters(outline, true);
    const Rail inner{shifted(outline, outwards, -pixel / 2), color};
    const auto corner = [&](std::size_t at) { return Corner{inner.path[figure.triangles[at]], whiteUv, color}; };
    for (std::size_t at = 0; at < figure.triangles.size(); at += 3)
        brush.fill(std::array{corner(at), corner(at + 1), corner(at + 2)});
    // The rim straddles the true edge, half a pixel to either side, so the colour is at half
    // strength on the edge itself.
    fillBetween(*this, inner, {shifted(outline, outwards, pixel / 2), transparent});
}

void FigurePainter::stroke(const Color& color) const {
    if (figure.outline.size() < 2 || !(figure.strokeWidth > 0) || color == transparent) return;
    const bool closed = figure.kind != Figure::Kind::Line;
    // Taken before mapping, unlike in `fill`, because the stroke's width belongs to the figure and
    // must scale with it.
    const Path steps = miters(figure.outline, closed);
    const Path middle = mapped(figure.outline, toContent);
    const Path side = mapped(shifted(figure.outline, steps, figure.strokeWidth / 2), toContent);

    // Across the stroke: clear, solid, solid, clear. One thinner than a pixel has no solid core, and is paler instead.
    Path core(middle.size());
    Path rim(middle.size());
    double strength = 0;
    for (std::size_t index = 0; index < middle.size(); ++index) {
        const Point half = side[index] - middle[index];
        // Dividing by the length of the step undoes the stretch at corners: a stroke of 4 at scale
        // 2 gives 8 at every point.
        const double width = 2 * distance(half, {}) / distance(steps[index], {});
        // Also skips a NaN from a step of no length; core and rim then stay at zero and the rails
        // meet in the middle.
        if (!(width > 0)) continue;
        // With a pixel of 1, a width of 4 puts the core 1.5 and the rim 2.5 from the middle,
        // around the edge at 2. A width of 0.5 gives no core, a rim at 1 and a strength of 0.5.
        core[index] = half * (std::max(width - pixel, 0.0) / width);
        rim[index] = half * ((std::max(width, pixel) + pixel) / width);
        strength = std::max(strength, std::min(width / pixel, 1.0));
    }
    // The colour is premultiplied, so all four channels must fade together.
    const Color solid{color.r * strength, color.g * strength, color.b * strength, color.a * strength};
    const std::array rails{Rail{shifted(middle, rim, -1), transparent}, Rail{shifted(middle, core, -1), solid},
                           Rail{shifted(middle, core, 1), solid}, Rail{shifted(middle, rim, 1), transparent}};
    for (std::size_t index = 1; index < rails.size(); ++index)
        fillBetween(*this, rails[index - 1], rails[index]);
}

} // namespace torva::detail
