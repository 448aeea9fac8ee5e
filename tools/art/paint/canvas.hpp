#pragma once

#include "base/color.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _cairo;

namespace torva::art {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] double middleX() const { return x + width / 2; }
    [[nodiscard]] double middleY() const { return y + height / 2; }
    [[nodiscard]] double shortSide() const { return width < height ? width : height; }
    [[nodiscard]] Box inset(double by) const { return inset(by, by); }
    [[nodiscard]] Box inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    /// A part of this box, given in fractions of it.
    [[nodiscard]] Box part(double left, double top, double across, double down) const {
        return {x + left * width, y + top * height, across * width, down * height};
    }
};

/// A flat colour, or a gradient through evenly spaced colours.
struct Ink {
    enum class Kind { Flat, Linear, Radial };

    Ink(Color color) : colors{color} {}
    static Ink linear(double x0, double y0, double x1, double y1, std::vector<Color> colors);
    static Ink down(double top, double bottom, std::vector<Color> colors);
    static Ink across(double left, double right, std::vector<Color> colors);
    static Ink radial(double x, double y, double radius, std::vector<Color> colors);

    Kind kind = Kind::Flat;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<Color> colors;
};

struct Lettering {
    /// The most that the letters may measure; they shrink to fit their box.
    double size = 1000;
    bool slanted = false;
    /// 0 is left, 1 is right.
    double align = 0.5;
};

/// An image being drawn. A shape is built by one or more calls, then filled and stroked any number of times; the
/// next shape call after that starts a new one.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] Box area() const { return area_; }

    Canvas& move(double x, double y);
    Canvas& line(double x, double y);
    /// A quadratic curve.
    Canvas& bend(double controlX, double controlY, double x, double y);
    Canvas& close();
    Canvas& box(Box box, double radius = 0);
    /// A box with its top left and bottom right corners cut off, the theme's hallmark.
    Canvas& chamfer(Box box, double cut);
    Canvas& circle(double x, double y, double radius) { return ellipse(x, y, radius, radius); }
    Canvas& ellipse(double x, double y, double radiusX, double radiusY);
    /// Angles are in degrees, clockwise from the right.
    Canvas& arc(double x, double y, double radius, double from, double to);
    Canvas& star(double x, double y, int points, double outer, double inner);
    /// SVG's absolute M, L, H, V, Q, C and Z, and also `O x y r` (circle), `E x y rx ry` (ellipse), `R x y w h r`
    /// (rounded box), `A x y r from to` (arc) and `S x y points outer inner` (star).
    Canvas& path(std::string_view commands);
    /// The outline of a text, as large as fits the box.
    Canvas& letters(std::string_view text, Box box, Lettering lettering = {});

    Canvas& fill(const Ink& ink);
    /// Fills with holes where outlines nest.
    Canvas& fillHollow(const Ink& ink);
    Canvas& stroke(const Ink& ink, double width);
    /// A soft halo around the outline.
    Canvas& halo(Color color, double width);
    /// A soft round light.
    void glow(double x, double y, double radius, Color color);

    /// Draws only inside the current shape.
    void within(const std::function<void()>& draw);
    /// Draws with the origin, scale and rotation changed.
    void at(double x, double y, double scaleX, double scaleY, double degrees, const std::function<void()>& draw);
    /// Draws in a square of 100 units that is centred in the box.
    void inSquare(Box box, const std::function<void()>& draw);
    /// Draws, and then its mirror image about x = 0.
    void mirrored(const std::function<void()>& draw);
    /// Draws on a sheet of its own, which is then laid on with the ink's transparency.
    void faded(const Ink& opacity, const std::function<void()>& draw);

    [[nodiscard]] std::optional<std::string> png() const;

private:
    _cairo* shape();
    void use(const Ink& ink);

    _cairo* cairo_;
    Box area_;
    bool painted_ = false;
};

} // namespace torva::art
