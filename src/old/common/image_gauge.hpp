#pragma once

#include "toolkit/image.hpp"

/// A horizontal gauge from the skin images "image/ui/<skin>/edge.png", "gauge_line.png" and "gauge_bar.png": a dark
/// trough, a line along its top and its bottom, a capped end on each side and a bar that fills from the left.
namespace torva::old {

/// The bar, which remembers the gauge it belongs to.
class ImgGauge : public Chainable<ImgGauge, Image> {
public:
    using Chainable::Chainable;

    /// The two lines; the bar's full x scale is `xsize()`.
    [[nodiscard]] Group base() const;
    [[nodiscard]] double xsize() const;
    /// The left end of the bar, in the gauge's group.
    [[nodiscard]] double baseX() const;
};

/// Centred on the group's origin, W by H.
ImgGauge makeImgGauge(Group group, double width, double height, std::string_view skin = "gauge");

/// Fills value / maximum of the width from the left end; nothing and below hides the bar. The ratio is not capped.
/// With a point, the lines and the bar first move there (the caps and the trough stay).
void updateImgGauge(double value, double maximum, ImgGauge bar, std::optional<Point> at = {});

} // namespace torva::old
