/*
 * Draws a horizontal gauge from skin images and later resizes its bar to a value. The bar's handle
 * is the gauge: what an update needs, namely the lines, the full x scale and the left end, is
 * attached to it when it is made. The bar starts at full width until the first update.
 */
#include "old/common/image_gauge.hpp"

#include "platform/display.hpp"

namespace torva::old {
namespace {

constexpr Color trough = rgb(20, 20, 20);
constexpr double lineYScale = 0.5;
/// How far a cap reaches over the trough's end.
constexpr double capOverlap = 1.5;
constexpr double capHeightShare = 1.75;
// Keeps the hidden bar's x scale above 0.
constexpr double hiddenScale = 0.001;

struct GaugeParts {
    Group base;
    double xsize = 1;
    double baseX = 0;
};

std::string skinFile(std::string_view skin, std::string_view name) {
    return "image/ui/" + std::string(skin) + "/" + std::string(name);
}

void addCaps(Group group, std::string_view skin, double width, double height) {
    for (const double side : {-1.0, 1.0}) {
        const Image cap = setImage(group, skinFile(skin, "edge.png"));
        // With height 10 and a cap image 35 high the scale is 10 / 35 × 1.75 = 0.5. An image
        // without height keeps scale 1 and avoids a division by zero.
        const double scale = cap.height() > 0 ? height / cap.height() * capHeightShare : 1;
        // The negative x scale mirrors the one edge image for the left side.
        cap.withScale(scale * side, scale);
        cap.at(side * (width / 2 + cap.width() * scale / 2 - capOverlap), 0);
    }
}

} // namespace

Group ImgGauge::base() const {
    const auto* parts = attached<GaugeParts>();
    return parts ? parts->base : Group();
}

double ImgGauge::xsize() const {
    const auto* parts = attached<GaugeParts>();
    return parts ? parts->xsize : 0;
}

double ImgGauge::baseX() const {
    const auto* parts = attached<GaugeParts>();
    return parts ? parts->baseX : 0;
}

ImgGauge makeImgGauge(Group group, double width, double height, std::string_view skin) {
    newRect(group, width, height).filled(trough);
    const ImgGauge bar{setImage(group, skinFile(skin, "gauge_bar.png")).id()};

    const Group lines = newGroup(group);
    double xsize = 1;
    for (const double side : {-1.0, 1.0}) {
        const Image line = setImage(lines, skinFile(skin, "gauge_line.png"));
        xsize = line.width() > 0 ? width / line.width() : 1;
        line.withScale(xsize, lineYScale).at(0, side * height / 2);
    }
    addCaps(group, skin, width, height);

    bar.withScale(xsize, lineYScale).at(0, height / 2);
    bar.attach<GaugeParts>(GaugeParts{lines, xsize, -bar.getWidth() / 2});
    return bar;
}

void updateImgGauge(double value, double maximum, ImgGauge bar, std::optional<Point> at) {
    auto* parts = bar.attached<GaugeParts>();
    if (!bar.alive() || !parts) return;
    if (at) {
        parts->base.setPosition(*at);
        parts->baseX = at->x - parts->base.getWidth() / 2;
        bar.setPosition(*at);
    }
    // A maximum of 0 counts as empty rather than dividing by it.
    const double ratio = maximum != 0 ? value / maximum : 0;
    if (ratio > 0) {
        bar.setXScale(parts->xsize * ratio);
        bar.setAlpha(1);
    } else {
        bar.setXScale(hiddenScale);
        bar.setAlpha(0);
    }
    // The bar is placed by its centre, so it moves by half its new width to hold the left end
    // still; the scale must be set first. With a full width of 100 and baseX -50, a quarter gives
    // width 25 and x -37.5.
    bar.setX(parts->baseX + bar.getWidth() / 2);
}

} // namespace torva::old
