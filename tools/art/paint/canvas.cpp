/*
 * Draws shapes, lettering and gradients with Cairo and Pango on an in-memory image and encodes it
 * as PNG. Shape calls add to one current path, and paint calls colour that path without using it
 * up, so a shape can be filled and then stroked. The first shape call after painting starts a new
 * path, which is why path building has to pass through shape(). Transforms, clips and groups take
 * a callback and undo themselves after it. Cairo remembers a failure in its context, so it shows
 * when the PNG is asked for.
 */
#include "tools/art/paint/canvas.hpp"

#include "tools/art/paint/png.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <pango/pangocairo.h>
#include <utility>

namespace torva::art {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// Text is laid out at this size and then scaled to fit, so the measurements in letters() are
// relative to it.
constexpr double layoutSize = 100;

// The position in the array is the number of arguments: Z takes none, H one, C six. A letter that
// isn't listed counts as six, which is also the size of the number buffer in path().
std::size_t argumentCount(char command) {
    constexpr std::array<std::string_view, 7> byCount{"Z", "HV", "ML", "O", "QE", "RAS", "C"};
    std::size_t count = 0;
    while (count + 1 < byCount.size() && byCount[count].find(command) == std::string_view::npos)
        ++count;
    return count;
}

// The caller owns the layout and must unref it. The font description and the context can be let go
// here because the layout keeps its own copy and reference.
PangoLayout* layOut(std::string_view text) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Chinese characters shared between languages have regional forms; the language asks for the
    // Japanese ones.
    pango_context_set_language(context, pango_language_from_string("ja"));
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("M PLUS 1,Noto Sans CJK JP Ultra-Bold");
    // An absolute size is in device units, not points, so the resolution setting doesn't affect
    // it.
    pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_line_spacing(layout, 0.8F);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_font_description_free(font);
    g_object_unref(context);
    return layout;
}

} // namespace

Ink Ink::linear(double x0, double y0, double x1, double y1, std::vector<Color> colors) {
    Ink ink(black);
    ink.kind = Kind::Linear;
    std::tie(ink.x0, ink.y0, ink.x1, ink.y1) = std::tie(x0, y0, x1, y1);
    ink.colors = std::move(colors);
    return ink;
}

Ink Ink::down(double top, double bottom, std::vector<Color> colors) {
    return linear(0, top, 0, bottom, std::move(colors));
}

Ink Ink::across(double left, double right, std::vector<Color> colors) {
    return linear(left, 0, right, 0, std::move(colors));
}

Ink Ink::radial(double x, double y, double radius, std::vector<Color> colors) {
    // The radius is stored as the distance from x0 to x1, and use() takes the difference again: x
    // 50 with radius 20 stores 50 and 70.
    Ink ink = linear(x, y, x + radius, y, std::move(colors));
    ink.kind = Kind::Radial;
    return ink;
}

Canvas::Canvas(int width, int height) : area_{0, 0, static_cast<double>(width), static_cast<double>(height)} {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_ = cairo_create(surface);
    // The context holds its own reference, so the surface lives until the context is destroyed.
    cairo_surface_destroy(surface);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cairo_);
}

// Starts a new path if the last one was painted, and otherwise lets the path grow, so several
// shapes can be painted as one.
cairo_t* Canvas::shape() {
    if (std::exchange(painted_, false)) cairo_new_path(cairo_);
    return cairo_;
}

Canvas& Canvas::move(double x, double y) {
    cairo_move_to(shape(), x, y);
    return *this;
}

Canvas& Canvas::line(double x, double y) {
    cairo_line_to(shape(), x, y);
    return *this;
}

Canvas& Canvas::bend(double controlX, double controlY, double x, double y) {
    double fromX = 0, fromY = 0;
    cairo_get_current_point(shape(), &fromX, &fromY);
    // Cairo has cubic curves only. The same quadratic curve results when each control point lies
    // two thirds of the way from an end to the single control: from 0 over 30 to 60 gives 20 and
    // 40.
    cairo_curve_to(cairo_, (fromX + 2 * controlX) / 3, (fromY + 2 * controlY) / 3, (x + 2 * controlX) / 3,
                   (y + 2 * controlY) / 3, x, y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(shape());
    return *this;
}

Canvas& Canvas::box(Box box, double radius) {
    if (radius <= 0) {
        cairo_rectangle(shape(), box.x, box.y, box.width, box.height);
        return *this;
    }
    // A radius of more than half the short side would turn the corners over each other. A box of
    // 100 by 40 with radius 30 gets 20, which makes its ends half circles.
    radius = std::min(radius, box.shortSide() / 2);
    const Box centres = box.inset(radius);
    const double quarter = std::numbers::pi / 2;
    // arc() opens a new subpath, and Cairo joins the three later arcs to it with straight sides.
    // The y axis points down, so -90 degrees is the top and the corners run clockwise.
    arc(centres.right(), centres.y, radius, -90, 0);
    cairo_arc(cairo_, centres.right(), centres.bottom(), radius, 0, quarter);
    cairo_arc(cairo_, centres.x, centres.bottom(), radius, quarter, 2 * quarter);
    cairo_arc(cairo_, centres.x, centres.y, radius, 2 * quarter, 3 * quarter);
    return close();
}

// Cuts the top left and bottom right corners; the other two stay square.
Canvas& Canvas::chamfer(Box box, double cut) {
    move(box.x + cut, box.y).line(box.right(), box.y).line(box.right(), box.bottom() - cut);
    return line(box.right() - cut, box.bottom()).line(box.x, box.bottom()).line(box.x, box.y + cut).close();
}

Canvas& Canvas::ellipse(double x, double y, double radiusX, double radiusY) {
    // Needed although arc() calls it too: with a radius of zero at() skips the drawing, and a
    // later fill would paint the previous shape again.
    shape();
    // The path outlives the transform, so a later stroke has an even width all round instead of a
    // stretched one.
    at(x, y, radiusX, radiusY, 0, [&] { arc(0, 0, 1, 0, 360).close(); });
    return *this;
}

Canvas& Canvas::arc(double x, double y, double radius, double from, double to) {
    // Without a new subpath Cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(shape());
    cairo_arc(cairo_, x, y, radius, from * radiansPerDegree, to * radiansPerDegree);
    return *this;
}

Canvas& Canvas::star(double x, double y, int points, double outer, double inner) {
    move(x, y - outer);
    // Tips and notches alternate, starting from the tip at the top. Five points make ten corners,
    // 36 degrees apart.
    for (int corner = 1; corner < points * 2; ++corner) {
        const double angle = std::numbers::pi * corner / points;
        const double radius = corner % 2 == 0 ? outer : inner;
        line(x + radius * std::sin(angle), y - radius * std::cos(angle));
    }
    return close();
}

// Reads a compact path language with absolute coordinates, much like SVG's. "M0 0H10V10Z" moves to
// 0,0, draws lines to 10,0 and 10,10 and closes the triangle. A command stays in force, so further
// numbers repeat it. Spaces separate numbers; a comma would be taken for a command.
Canvas& Canvas::path(std::string_view commands) {
    char command = 'M';
    std::array<double, 6> n{};
    std::size_t count = 0;
    for (const char *next = commands.data(), *end = next + commands.size(); next < end;) {
        if (*next == ' ') {
            ++next;
            continue;
        }
        // The fixed format keeps the command E from being read as an exponent: "5E1" is the number
        // 5, the command E and the number 1.
        if (const auto read = std::from_chars(next, end, n[count], std::chars_format::fixed); read.ptr != next) {
            next = read.ptr;
            ++count;
        } else {
            command = *next++;
            count = 0;
        }
        if (count < argumentCount(command)) continue;
        count = 0;
        double x = 0, y = 0;
        // Gives H and V the coordinate that they leave alone. The call to shape() also starts the
        // new path that C relies on, as it goes to Cairo directly.
        cairo_get_current_point(shape(), &x, &y);
        switch (command) {
        case 'M': move(n[0], n[1]); break;
        case 'L': line(n[0], n[1]); break;
        case 'H': line(n[0], y); break;
        case 'V': line(x, n[0]); break;
        case 'Q': bend(n[0], n[1], n[2], n[3]); break;
        case 'C': cairo_curve_to(cairo_, n[0], n[1], n[2], n[3], n[4], n[5]); break;
        case 'O': circle(n[0], n[1], n[2]); break;
        case 'E': ellipse(n[0], n[1], n[2], n[3]); break;
        case 'R': box({n[0], n[1], n[2], n[3]}, n[4]); break;
        case 'A': arc(n[0], n[1], n[2], n[3], n[4]); break;
        case 'S': star(n[0], n[1], static_cast<int>(n[2]), n[3], n[4]); break;
        default: close();
        }
        // Further pairs after a move are lines, as in SVG.
        if (command == 'M') command = 'L';
    }
    return *this;
}

Canvas& Canvas::letters(std::string_view text, Box box, Lettering lettering) {
    constexpr double capitalHeight = 0.76 * layoutSize;
    constexpr double narrowest = 0.72;
    shape();
    PangoLayout* layout = layOut(text);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    const double slant = lettering.slanted ? 0.18 : 0;
    // At least 1, so that text without ink, such as a space, doesn't cause a division by zero.
    // Slanting widens the text by the shift over one capital height.
    const double width = std::max(1.0, ink.width + slant * capitalHeight);
    // A dot or a dash is measured as a capital is, so that it keeps its size and its place on the line.
    const bool small = ink.height < 0.8 * capitalHeight;
    const double height = small ? capitalHeight : ink.height;
    const double middle =
        small ? pango_units_to_double(pango_layout_get_baseline(layout)) - capitalHeight / 2 : ink.y + height / 2;
    // Lettering that is too wide is first squeezed to 72% of its width, and only then made
    // smaller. With ink 200 wide, size 50 and enough height, a box 90 wide gives scales 0.45
    // across and 0.5 down; a box 60 wide gives 0.3 and about 0.42.
    const double scaleY = std::min({lettering.size / layoutSize, box.height / height, box.width / width / narrowest});
    const double scaleX = std::min(scaleY, box.width / width);
    // The spare width is shared out by align: 0 is left, 0.5 the middle and 1 right.
    const double centre = box.x + width * scaleX / 2 + (box.width - width * scaleX) * lettering.align;
    at(centre, box.middleY(), scaleX, scaleY, 0, [&] {
        // Points above the middle line have a negative y and move right, those below move left, so
        // the slanted text stays centred.
        const cairo_matrix_t shear{1, 0, -slant, 1, 0, 0};
        cairo_transform(cairo_, &shear);
        cairo_move_to(cairo_, -ink.x - ink.width / 2.0, -middle);
        pango_cairo_layout_path(cairo_, layout);
    });
    g_object_unref(layout);
    return *this;
}

void Canvas::use(const Ink& ink) {
    if (ink.kind == Ink::Kind::Flat) {
        const Color color = ink.colors.front();
        return cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a);
    }
    // Colours are spread evenly: three sit at 0, 0.5 and 1. A gradient needs at least two, because
    // the step is divided by their number less one.
    cairo_pattern_t* pattern = ink.kind == Ink::Kind::Linear
                                   ? cairo_pattern_create_linear(ink.x0, ink.y0, ink.x1, ink.y1)
                                   : cairo_pattern_create_radial(ink.x0, ink.y0, 0, ink.x0, ink.y0, ink.x1 - ink.x0);
    double stop = 0;
    for (const Color& color : ink.colors)
        cairo_pattern_add_color_stop_rgba(pattern, stop++ / static_cast<double>(ink.colors.size() - 1), color.r,
                                          color.g, color.b, color.a);
    cairo_set_source(cairo_, pattern);
    cairo_pattern_destroy(pattern);
}

Canvas& Canvas::fill(const Ink& ink) {
    use(ink);
    cairo_fill_preserve(cairo_);
    painted_ = true;
    return *this;
}

Canvas& Canvas::fillHollow(const Ink& ink) {
    // Where two shapes of the path overlap, this leaves a hole: a circle within a circle becomes a
    // ring. The usual rule is put back for later fills.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    fill(ink);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    return *this;
}

Canvas& Canvas::stroke(const Ink& ink, double width) {
    use(ink);
    cairo_set_line_width(cairo_, width);
    cairo_stroke_preserve(cairo_);
    painted_ = true;
    return *this;
}

Canvas& Canvas::halo(Color color, double width) {
    // Strokes are centred on the outline, so the widest reaches width to each side. The four
    // overlap towards the middle, where an opaque colour builds up to about 50%.
    for (const double share : {1.0, 0.75, 0.5, 0.25})
        stroke(color.withAlpha(color.a * 0.16), 2 * width * share);
    return *this;
}

void Canvas::glow(double x, double y, double radius, Color color) {
    const auto share = [&](double part) { return color.withAlpha(color.a * part); };
    circle(x, y, radius).fill(Ink::radial(x, y, radius, {color, share(0.55), share(0.22), share(0.06), share(0)}));
}

void Canvas::within(const std::function<void()>& draw) {
    cairo_save(cairo_);
    // Clipping uses up the current path, so the shape must be filled or stroked before this call
    // if it is to be painted too.
    cairo_clip(cairo_);
    draw();
    cairo_restore(cairo_);
}

void Canvas::at(double x, double y, double scaleX, double scaleY, double degrees, const std::function<void()>& draw) {
    // A flat transform would put Cairo into an error state for good, and would show nothing anyway.
    if (std::abs(scaleX * scaleY) < 1e-9) return;
    cairo_save(cairo_);
    // Cairo applies these to a point in reverse: it is scaled, then rotated, then moved to x, y.
    cairo_translate(cairo_, x, y);
    cairo_rotate(cairo_, degrees * radiansPerDegree);
    cairo_scale(cairo_, scaleX, scaleY);
    draw();
    cairo_restore(cairo_);
}

void Canvas::inSquare(Box box, const std::function<void()>& draw) {
    const double side = box.shortSide();
    // The callback draws in a square of 100 by 100 units, centred in the box. A box of 200 by 80
    // gives a scale of 0.8 and starts 60 from its left side.
    at(box.middleX() - side / 2, box.middleY() - side / 2, side / 100, side / 100, 0, draw);
}

void Canvas::mirrored(const std::function<void()>& draw) {
    draw();
    // The copy is flipped about x = 0, so the caller has to put the origin on the axis of symmetry
    // first.
    at(0, 0, -1, 1, 0, draw);
}

void Canvas::faded(const Ink& opacity, const std::function<void()>& draw) {
    // The drawing goes to a sheet of its own and is faded as a whole. Fading each shape by itself
    // would let overlapping ones show through each other.
    cairo_push_group(cairo_);
    draw();
    cairo_pattern_t* sheet = cairo_pop_group(cairo_);
    use(opacity);
    // The source is borrowed from the context. Without this reference, setting the sheet as the
    // source could free the mask before it is used.
    cairo_pattern_t* mask = cairo_pattern_reference(cairo_get_source(cairo_));
    cairo_set_source(cairo_, sheet);
    cairo_mask(cairo_, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(sheet);
}

std::optional<std::string> Canvas::png() const {
    if (cairo_status(cairo_) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_surface_t* surface = cairo_get_target(cairo_);
    // Cairo requires a flush before the pixels are read directly. Rows of this format are exactly
    // four bytes per pixel, so the width is enough to find each row.
    cairo_surface_flush(surface);
    return encodePng(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                     cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
}

} // namespace torva::art
