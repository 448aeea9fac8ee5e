/*
 * Cuts convex polygons to the region of the item being drawn and passes what is left to the
 * batcher. `prepare` turns the region's sides and a linear wipe into half-planes; the `fill` calls
 * that follow cut by one after another, and fade a soft wipe's edge by scaling corner colours. The
 * half-planes stay until the next `prepare`, so it must run before an item's first `fill`.
 */
#include "platform/render/brush.hpp"

#include <algorithm>
#include <cmath>

namespace torva::detail {
namespace {

using Polygon = std::vector<Corner>;

/// Not-a-number gives 0.
double fraction(double value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Rounds half up, as `std::lround` would for these, without the call.
std::uint8_t byteOf(double level) {
    return static_cast<std::uint8_t>(fraction(level) * 255 + 0.5);
}

// Alpha included, which is how a premultiplied colour fades.
Color scaled(const Color& color, double factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

Corner between(const Corner& from, const Corner& to, double share) {
    const Color a = scaled(from.color, 1 - share);
    const Color b = scaled(to.color, share);
    return {from.position + (to.position - from.position) * share,
            from.uv + (to.uv - from.uv) * share,
            {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}};
}

// A polygon already cut away to nothing counts as inside, so further edges leave it alone.
bool isInside(std::span<const Corner> polygon, const HalfPlane& edge) {
    return std::all_of(polygon.begin(), polygon.end(),
                       [&](const Corner& corner) { return edge.depth(corner.position) >= 0; });
}

Polygon cut(std::span<const Corner> polygon, const HalfPlane& edge) {
    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const double fromDepth = edge.depth(from.position);
        const double toDepth = edge.depth(to.position);
        if (fromDepth >= 0) kept.push_back(from);
        // Depths of 3 and -1 cross at 3 / 4 of the way. A corner exactly on the edge makes the
        // product 0, so it is not added twice.
        if (fromDepth * toDepth < 0) kept.push_back(between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

} // namespace

void Brush::prepare(const DrawItem& item, const Bounds& reach, const Bounds& view) {
    edges_ = item.region->slantedEdges;
    fade_.reset();
    // What merely leaves the view is cut by the graphics driver.
    const Bounds& box = item.region->box;
    // A side that the visible part of the item does not pass gets no edge, which keeps the quick
    // path in `fill` open. Depth grows inwards: for the left side it is x - box.left.
    const Bounds seen = intersection(reach, view);
    if (seen.left < box.left) edges_.push_back({{1, 0}, -box.left});
    if (seen.top < box.top) edges_.push_back({{0, 1}, -box.top});
    if (seen.right > box.right) edges_.push_back({{-1, 0}, box.right});
    if (seen.bottom > box.bottom) edges_.push_back({{0, -1}, box.bottom});
    if (item.effect && item.effect->kind == Effect::Kind::LinearWipe && item.effect->amount < 1) prepareWipe(item);
}

void Brush::prepareWipe(const DrawItem& item) {
    const Effect& wipe = *item.effect;
    const double span = std::abs(wipe.vector.x) + std::abs(wipe.vector.y);
    const std::optional<Transform> toObject = (item.toContent * unitSquareTo(item.box)).inverse();
    // An item squashed to no area, or a wipe without direction, gets no wipe edge; the negated
    // test catches not-a-number too.
    if (!toObject || !(span > 0)) return;

    // How far along the wipe a point is: 0 at the corner where it starts, and 1 at the opposite one.
    const Point way = wipe.vector * (1 / span);
    // Only the x that this gives is used. The object's centre maps to 0.5 whatever the direction:
    // {1, 0} gives x, {-1, 0} gives 1 - x and {1, 1} gives (x + y) / 2.
    const Transform along = Transform{.a = way.x, .c = way.y, .tx = 0.5 - (way.x + way.y) / 2} * *toObject;
    const double softness = std::max(wipe.smoothness, 0.0);
    // The front travels to 1 + softness, so that the fading band has left the far corner by the
    // end. At amount 0.5 and softness 0.2 it stands at 0.6, and `fade_` falls from 1 at 0.4 to 0
    // at 0.6.
    const HalfPlane front{{-along.a, -along.c}, wipe.amount * (1 + softness) - along.tx};
    edges_.push_back(front);
    if (softness > 0) fade_ = HalfPlane{front.normal * (1 / softness), front.offset / softness};
}

void Brush::fill(std::span<const Corner> polygon) {
    Polygon kept;
    for (const HalfPlane& edge : edges_) {
        if (isInside(polygon, edge)) continue;
        // `polygon` may be a view of the former `kept`, which `cut` has finished reading when the
        // assignment replaces it.
        kept = cut(polygon, edge);
        polygon = kept;
    }
    if (!fade_) return send(polygon);

    // Split where the fade reaches 1: colours are blended evenly between corners, so a single
    // piece could not be solid in one part and fade over the rest.
    send(cut(polygon, {fade_->normal, fade_->offset - 1}));
    Polygon fading = cut(polygon, {fade_->normal * -1, 1 - fade_->offset});
    for (Corner& corner : fading)
        corner.color = scaled(corner.color, fade_->depth(corner.position));
    send(fading);
}

void Brush::fill(const Bounds& box, const Transform& toContent, const Bounds& uv, const Color& color) {
    // Nothing to cut: most sprites and glyphs go straight to the batch.
    if (edges_.empty() && !fade_) return sendQuad(batcher_, box, toContent, uv, bytesOf(color));
    const Point corners[] = {toContent.apply(Point{box.left, box.top}), toContent.apply(Point{box.right, box.top}),
                             toContent.apply(Point{box.right, box.bottom}),
                             toContent.apply(Point{box.left, box.bottom})};
    const Corner polygon[] = {{corners[0], {uv.left, uv.top}, color},
                              {corners[1], {uv.right, uv.top}, color},
                              {corners[2], {uv.right, uv.bottom}, color},
                              {corners[3], {uv.left, uv.bottom}, color}};
    fill(polygon);
}

void Brush::send(std::span<const Corner> polygon) {
    // Pieces that the cuts have left without area end here.
    if (polygon.size() < 3) return;
    vertices_.clear();
    for (const auto& [position, uv, color] : polygon) {
        vertices_.push_back({static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
                             static_cast<float>(uv.y), bytesOf(color)});
    }
    batcher_.add(vertices_);
}

std::array<std::uint8_t, 4> bytesOf(const Color& color) {
    return {byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a)};
}

// Cuts nothing. The corners go round from the top left, as the two triangles of a quad need.
void sendQuad(Batcher& batcher, const Bounds& box, const Transform& toContent, const Bounds& uv,
              std::array<std::uint8_t, 4> color) {
    const auto vertex = [&](double x, double y, double u, double v) {
        const Point at = toContent.apply(Point{x, y});
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u), static_cast<float>(v),
                      color};
    };
    batcher.addQuad({vertex(box.left, box.top, uv.left, uv.top), vertex(box.right, box.top, uv.right, uv.top),
                     vertex(box.right, box.bottom, uv.right, uv.bottom),
                     vertex(box.left, box.bottom, uv.left, uv.bottom)});
}

// {1, 0.5, 0, 0.8} at an alpha of 0.5 gives {0.4, 0.2, 0, 0.4}. For Add the last is 0, so that
// mixing by Over takes nothing from what lies beneath.
Color premultiplied(const Color& color, double alpha, Blend blend) {
    alpha *= fraction(color.a);
    return {fraction(color.r) * alpha, fraction(color.g) * alpha, fraction(color.b) * alpha,
            blend == Blend::Add ? 0 : alpha};
}

} // namespace torva::detail
