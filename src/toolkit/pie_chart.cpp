/*
 * Draws a pie sector as a polygon with corners along the arc; a zero angle or a full turn gives a
 * circle instead, transparent or coloured.
 */
#include "toolkit/pie_chart.hpp"

#include "platform/display.hpp"

namespace torva {
namespace {

constexpr double turn = 360;

/// From 0 to 360; whole turns forwards stay a full one.
double withinOneTurn(double angle) {
    // So 450 gives 90, -90 gives 270, and 360 stays 360 rather than becoming 0.
    const double rest = std::fmod(angle, turn);
    return rest < 0 || (rest == 0 && angle > 0) ? rest + turn : rest;
}

void addSector(Group chart, double angle, double radius, Color color, double step) {
    std::vector<Point> corners{{0, 0}};
    Bounds box;
    const auto addCorner = [&](double at) {
        const Point corner{radius * std::sin(radians(at)), -radius * std::cos(radians(at))};
        corners.push_back(corner);
        box = box.united(Bounds::around(corner, {}));
    };
    addCorner(0);
    for (double at = 1; at + step <= std::floor(angle); at += step)
        addCorner(at);
    addCorner(angle);
    // At 90 degrees and radius 100 the centre of the box is (50, -50); placing the polygon there
    // leaves the sector's tip on the origin.
    newPolygon(chart, corners).at(box.center()).filled(color);
}

} // namespace

Group makePieChart(Group parent, double degrees, double radius, Color color, double step) {
    const Group chart = newGroup(parent);
    const double angle = withinOneTurn(degrees);
    if (angle > 0 && angle < turn)
        addSector(chart, angle, radius, color, step > 0 ? step : 1);
    else
        newCircle(chart, std::floor(radius)).filled(angle == turn ? color : transparent);
    return chart;
}

} // namespace torva
