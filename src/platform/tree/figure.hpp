#pragma once

#include "base/color.hpp"
#include "base/geometry.hpp"

#include <cstdint>
#include <vector>

namespace torva::detail {

/// The geometry of a shape.
struct Figure {
    enum class Kind { Rectangle, Polygon, Line };

    Kind kind = Kind::Polygon;
    std::vector<Point> outline;           ///< No two neighbours are the same point.
    std::vector<std::uint32_t> triangles; ///< The inside, as indices into the outline.
    double cornerRadius = 0;
    double strokeWidth = 0;
    Color strokeColor; ///< A line is drawn in its fill instead.
};

/// Centred on the origin. A circle is a square whose corners meet.
[[nodiscard]] Figure rectangleFigure(Size size, double cornerRadius);
[[nodiscard]] Figure polygonFigure(const std::vector<Point>& corners);
[[nodiscard]] Figure lineFigure(const std::vector<Point>& points, double width);

/// No corner of a stroke juts out further than this many half widths.
inline constexpr double miterLimit = 3;

/// For each point, the step that moves its edges one unit outwards (to one side, when the path is open).
[[nodiscard]] std::vector<Point> miters(const std::vector<Point>& path, bool closed);

} // namespace torva::detail
