#pragma once

#include "platform/render/brush.hpp"
#include "platform/tree/figure.hpp"

namespace torva::detail {

/// Turns a shape into polygons. Slanted and round edges get a rim one pixel wide that fades out, which smooths them
/// without multisampling.
struct FigurePainter {
    Brush& brush;
    const Figure& figure;
    Transform toContent;
    Point whiteUv;
    double pixel; ///< In content units.

    void fill(const Color& color) const;
    void stroke(const Color& color) const;
};

} // namespace torva::detail
