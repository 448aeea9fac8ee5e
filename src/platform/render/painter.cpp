#include "platform/render/painter.hpp"

#include "base/numbers.hpp"
#include "platform/render/figure_painter.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

/// Added light needs no mixing of its own: see `Vertex`.
Mixing mixingOf(Blend blend) {
    if (blend == Blend::Multiply) return Mixing::Multiply;
    return blend == Blend::Screen ? Mixing::Screen : Mixing::Over;
}

/// Left unblended, an opaque picture or fill of the atlas parts the batch from its neighbours; below this area the
/// pixels that it spares the driver are worth less than the further draw call.
constexpr double leastAreaUnblended = screen::width * screen::height / 16;
/// A fill that reads no texture parts the batch of the pictures around it; below this area, and unless it is drawn
/// unblended and so parts the batch anyway, the texture reads that it spares are worth less than the further draw
/// calls.
constexpr double leastAreaUntextured = screen::width * screen::height / 4;

/// Mixed in at `share`, from 0 to 1, so that either end is exact.
double between(double from, double to, double share) {
    return from * (1 - share) + to * share;
}

Bounds part(const Bounds& whole, const Bounds& share) {
    return {between(whole.left, whole.right, share.left), between(whole.top, whole.bottom, share.top),
            between(whole.left, whole.right, share.right), between(whole.top, whole.bottom, share.bottom)};
}

double largerScale(const Transform& transform) {
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

} // namespace

double blurDeviation(const DrawItem& item) {
    if (!item.effect || item.effect->kind != Effect::Kind::GaussianBlur) return 0;
    // However large sigma is, the blur cannot spread further than an even one across its size.
    const double deviation = std::min(item.effect->amount * 0.3, item.effect->shape);
    return deviation >= 0.25 ? deviation : 0;
}

bool isUnadorned(const DrawItem& item) {
    const bool seeThrough = item.effect && (needsShader(*item.effect) || item.effect->kind == Effect::Kind::LinearWipe);
    return !seeThrough && item.alpha * item.fill.a >= 1 && item.blend == Blend::Normal && item.region->masks.empty() &&
           item.region->slantedEdges.empty();
}

Painter::Painter(Tools tools, const Target& target, double seconds)
    : tools_(tools), brush_(tools.batcher), view_(target.view), pixelsPerUnit_(target.pixelsPerUnit()),
      seconds_(seconds) {}

void Painter::paint(const DrawItem& item) {
    item_ = &item;
    colors_ = item.effect ? colorMatrixOf(*item.effect) : std::nullopt;
    material_.shading.reset();
    bindMasks();

    const Bounds seen = intersection(item.reach, item.region->box);
    seenArea_ = unclaimedArea_ = seen.width() * seen.height();
    // Smooth edges and the tails of glyphs go a little beyond an object's reach.
    const Texture* texture = std::get_if<Texture>(item.body);
    brush_.prepare(item, texture ? item.reach : grown(item.reach, 4), view_);

    if (texture) return paintSprite(*texture);
    if (item.effect && !movesPixels(item.effect->kind)) shade(unitSquare);
    if (const auto* figure = bodyAs<Figure>(*item.body)) paintFigure(*figure);
    if (const auto* layout = bodyAs<TextLayout>(*item.body)) paintText(*layout);
    if (const auto* parts = bodyAs<std::vector<MeshPart>>(*item.body))
        for (const MeshPart& part : *parts)
            paintMeshPart(part);
}

bool Painter::paintPlainSprite(const DrawItem& item) {
    const Region& region = *item.region;
    if (!item.picture || item.effect || !region.slantedEdges.empty() || !region.masks.empty()) return false;
    // Where the brush would cut it along the region's box.
    const Bounds seen = intersection(item.reach, view_);
    const Bounds& box = region.box;
    if (seen.left < box.left || seen.top < box.top || seen.right > box.right || seen.bottom > box.bottom) return false;

    if (item.picture != plain_.source || tools_.atlas.edition() != plain_.edition) {
        if (item.picture->isCapture() || !Atlas::suits(item.picture->size())) return false;
        const Texture& texture = std::get<Texture>(*item.body);
        plain_.patch = tools_.images.patchOf(texture);
        const ImageStore::Image& image = tools_.images.imageOf(texture);
        plain_.opaque = image.opaque;
        plain_.inked = image.inked;
        plain_.inkedUv = part(plain_.patch.uv, image.inked);
        plain_.source = item.picture;
        plain_.edition = tools_.atlas.edition();
    }
    if (!(item.fill == plain_.fill && item.alpha == plain_.alpha && item.blend == plain_.blend)) {
        plain_.fill = item.fill;
        plain_.alpha = item.alpha;
        plain_.blend = item.blend;
        plain_.color = bytesOf(premultiplied(item.fill, item.alpha, item.blend));
    }
    // Over what lies beneath, an opaque picture at full strength gives the same pixels as in place of it.
    const bool replaces = plain_.opaque && item.alpha * item.fill.a >= 1 && item.blend == Blend::Normal &&
                          seen.width() * seen.height() >= leastAreaUnblended;
    const Bounds claimed = intersection(item.reach, box);
    tools_.batcher.usePlain(plain_.patch.texture, replaces ? Mixing::Replace : mixingOf(item.blend),
                            claimed.width() * claimed.height());
    // What lies beyond the picture's ink would add nothing to what lies beneath.
    const Bounds inkedBox = plain_.inked == unitSquare ? item.box : part(item.box, plain_.inked);
    sendQuad(tools_.batcher, inkedBox, item.toContent, plain_.inkedUv, plain_.color);
    return true;
}

void Painter::paintSprite(const Texture& texture) {
    const Patch patch = blurDeviation(*item_) > 0 ? Patch{tools_.images.imageOf(texture).blurred->name()}
                                                  : tools_.images.patchOf(texture);
    const bool standsAlone = patch.texture != tools_.atlas.white().texture;
    const ImageStore::Image& image = tools_.images.imageOf(texture);
    const bool replaces = image.opaque && isUnadorned(*item_) && (standsAlone || seenArea_ >= leastAreaUnblended);
    shade(patch.uv);
    use(patch.texture, replaces ? Mixing::Replace : mixingOf(item_->blend), colors_);
    // An effect may recolour or move what is clear, so only a picture without one is drawn within its ink.
    const Bounds inked = item_->effect ? unitSquare : image.inked;
    brush_.fill(part(item_->box, inked), item_->toContent, part(patch.uv, inked),
                premultiplied(item_->fill, item_->alpha, item_->blend));
}

void Painter::paintFigure(const Figure& figure) {
    const Patch& white = tools_.atlas.white();
    // A box whose edges are not softened, as a rounded or turned one's are.
    const bool sharpBox = figure.kind == Figure::Kind::Rectangle && figure.cornerRadius == 0 &&
                          !(figure.strokeWidth > 0) && isUpright(item_->toContent);
    const bool replaces = sharpBox && isUnadorned(*item_) && seenArea_ >= leastAreaUnblended;
    // Only where every corner has the same colour does the driver give the pixels of a fill without the texture the
    // very levels of one with it: a softened edge, a fading wipe or a slanted cut shade it between corners.
    const bool wipes = item_->effect && item_->effect->kind == Effect::Kind::LinearWipe;
    const bool untextured = sharpBox && !wipes && item_->region->slantedEdges.empty() && !material_.shading &&
                            material_.masks.empty() && (replaces || seenArea_ >= leastAreaUntextured);
    use(untextured ? 0 : white.texture, replaces ? Mixing::Replace : mixingOf(item_->blend));
    const FigurePainter painter{brush_, figure, item_->toContent, white.uv.center(), 1 / pixelsPerUnit_.x};
    painter.fill(flat(item_->fill));
    painter.stroke(flat(figure.kind == Figure::Kind::Line ? item_->fill : figure.strokeColor));
}

void Painter::paintText(const TextLayout& layout) {
    const std::optional<TextOutline>& outline = layout.format.outline;
    if (outline && outline->offset != 0) paintGlyphs(layout, flat(outline->color), std::abs(outline->offset));
    paintGlyphs(layout, flat(item_->fill), 0);
}

void Painter::rasteriseGlyphs(const DrawItem& item) {
    const auto* layout = bodyAs<TextLayout>(*item.body);
    if (!layout) return;
    item_ = &item;
    const auto ignore = [](const GlyphStore::Picture&, const Transform&) {};
    if (const std::optional<TextOutline>& outline = layout->format.outline; outline && outline->offset != 0)
        forEachGlyph(*layout, std::abs(outline->offset), ignore);
    forEachGlyph(*layout, 0, ignore);
}

void Painter::paintGlyphs(const TextLayout& layout, const Color& color, double outline) {
    forEachGlyph(layout, outline, [&](const GlyphStore::Picture& picture, const Transform& fromPixels) {
        use(picture.patch.texture, mixingOf(item_->blend));
        brush_.fill(picture.box, fromPixels, picture.patch.uv, color);
    });
}

template <class Visit>
void Painter::forEachGlyph(const TextLayout& layout, double outline, Visit visit) {
    constexpr int widestOutline = 32;
    const Transform& toContent = item_->toContent;
    const double size = layout.format.size;
    const double wantedSize = size * largerScale(toContent) * pixelsPerUnit_.x;
    const double pixelSize = GlyphStore::nearestSize(wantedSize);
    const int outlinePixels =
        outline > 0 ? std::clamp(floorToInt(outline * pixelSize / size + 0.5), 1, widestOutline) : 0;

    // A text that stands upright at the size of its glyphs is sharpest with each of them on whole pixels.
    const bool crisp = isUpright(toContent) && toContent.a > 0 && std::abs(toContent.a - toContent.d) < 1e-6 &&
                       std::abs(wantedSize - pixelSize) <= 0.25;
    const Transform turn{toContent.a, toContent.b, toContent.c, toContent.d};
    Transform fromPixels = crisp ? Transform{.a = 1 / pixelsPerUnit_.x, .d = 1 / pixelsPerUnit_.y}
                                 : turn * Transform{.a = size / pixelSize, .d = size / pixelSize};
    const Point viewCorner{view_.left, view_.top};
    const Point corner = viewCorner + onPixelGrid(Point{toContent.tx, toContent.ty} - viewCorner);
    const Bounds worthDrawing = grown(item_->region->box, 2 * wantedSize / pixelsPerUnit_.x);

    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Point origin = crisp ? corner + onPixelGrid(turn.apply(glyph.origin)) : toContent.apply(glyph.origin);
        if (!worthDrawing.contains(origin)) continue;
        const GlyphStore::Picture picture =
            tools_.glyphs.pictureOf({glyph.face, glyph.glyph, pixelSize, outlinePixels});
        if (!hasArea(picture.box)) continue;
        fromPixels.tx = origin.x;
        fromPixels.ty = origin.y;
        visit(picture, fromPixels);
    }
}

void Painter::paintMeshPart(const MeshPart& part) {
    const Patch patch = part.texture ? tools_.images.patchOf(part.texture) : tools_.atlas.white();
    const Blend blend = part.blend == Blend::Normal ? item_->blend : part.blend;
    use(patch.texture, mixingOf(blend), colors_);

    const Transform toUv = unitSquareTo(patch.uv);
    const Color& fill = item_->fill;
    std::vector<Corner> corners;
    corners.reserve(part.vertices.size());
    for (const auto& [position, uv, color] : part.vertices) {
        const Color tinted{color.r * fill.r, color.g * fill.g, color.b * fill.b, color.a * fill.a};
        corners.push_back(
            {item_->toContent.apply(position), toUv.apply(uv), premultiplied(tinted, item_->alpha, blend)});
    }
    for (std::size_t at = 0; at + 2 < part.triangles.size(); at += 3) {
        const std::uint32_t* index = &part.triangles[at];
        if (std::max({index[0], index[1], index[2]}) < corners.size())
            brush_.fill(std::array{corners[index[0]], corners[index[1]], corners[index[2]]});
    }
}

void Painter::bindMasks() {
    const std::span<const PlacedMask> masks = item_->region->masks;
    material_.masks.clear();
    for (const PlacedMask& mask : masks.last(std::min(masks.size(), Batcher::mostMasks)))
        material_.masks.push_back({tools_.images.alone(mask.texture).alone->name(), mask.toMask, mask.showOutside});
}

void Painter::shade(const Bounds& uv) {
    if (!item_->effect || !needsShader(*item_->effect)) return;
    const Transform toObject = (item_->toContent * unitSquareTo(item_->box)).inverse().value_or(Transform{});
    material_.shading = std::make_shared<Shading>(Shading{.effect = *item_->effect,
                                                          .toObject = toObject,
                                                          .size = {item_->box.width(), item_->box.height()},
                                                          .uv = uv,
                                                          .seconds = seconds_});
}

void Painter::use(unsigned texture, Mixing mixing, const std::optional<ColorMatrix>& colors) {
    material_.texture = texture;
    material_.mixing = mixing;
    tools_.batcher.use(material_, colors, std::exchange(unclaimedArea_, 0));
}

Color Painter::flat(const Color& color) const {
    return premultiplied(colors_ ? recolored(color, *colors_) : color, item_->alpha, item_->blend);
}

Point Painter::onPixelGrid(Point point) const {
    return {std::round(point.x * pixelsPerUnit_.x) / pixelsPerUnit_.x,
            std::round(point.y * pixelsPerUnit_.y) / pixelsPerUnit_.y};
}

} // namespace torva::detail
