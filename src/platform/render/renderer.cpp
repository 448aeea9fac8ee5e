#include "platform/render/renderer.hpp"

#include "base/numbers.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/tree/figure.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

int wholePixels(double length) {
    return std::clamp(floorToInt(length + 0.5), 1, Bitmap::largestSide);
}

/// A blurred picture has no fine detail, so it is kept at this share of its size in units.
double blurredScale(double deviation) {
    return std::min(2.0, 2 / deviation);
}

/// Moving effects count time in floats, which would grow coarse in a long game.
double effectSeconds() {
    return std::fmod(elapsedMs() / 1000, 3600);
}

} // namespace

int Renderer::draw(const DisplayList& list, const Target& target) {
    if (!warm_) warmUp(target);
    images_.forgetEnded();
    drawList(list, target);
    return batcher_.drawCalls();
}

void Renderer::drawList(const DisplayList& list, const Target& target) {
    atlas_.startFrame();
    // The target shows the list's view, which is what the covering items were found to reach over. Whether a picture
    // that does hides all beneath it is known once it is decoded; since nothing in front of it hides it, it is drawn
    // either way, as is all in front of it, so it is decoded with those pictures on several threads rather than alone
    // on this one.
    const auto cover = std::find_if(list.covering.rbegin(), list.covering.rend(), [&](std::size_t index) {
        const TextureData* picture = list.items[index].picture;
        if (picture && !picture->isCapture()) images_.decodeAhead(list, index);
        return hidesAllBeneath(list.items[index], target);
    });
    const std::size_t first = cover == list.covering.rend() ? 0 : *cover;
    const std::span items = std::span(list.items).subspan(first);
    if (list.prepares)
        for (const DrawItem& item : items)
            prepare(item, target);

    batcher_.begin(target, list.opaque);
    Painter painter({batcher_, atlas_, images_, glyphs_}, target, effectSeconds());
    if (list.writes)
        for (const DrawItem& item : items)
            painter.rasteriseGlyphs(item);
    // A stretch at a time, after the captures.
    for (std::size_t index = first, decoded = first; index < list.items.size(); ++index) {
        if (index == decoded) decoded = images_.decodeAhead(list, index);
        if (!painter.paintPlainSprite(list.items[index])) painter.paint(list.items[index]);
    }
    batcher_.flush();
}

std::unique_ptr<GlTexture> Renderer::develop(const DisplayList& list, double pixelsPerUnit) {
    images_.forgetEnded();
    return developInFrame(list, pixelsPerUnit);
}

std::unique_ptr<GlTexture> Renderer::developInFrame(const DisplayList& list, double pixelsPerUnit) {
    auto texture = std::make_unique<GlTexture>(wholePixels(list.view.width() * pixelsPerUnit),
                                               wholePixels(list.view.height() * pixelsPerUnit));
    drawList(list, Target::of(*texture, list.view));
    return texture;
}

void Renderer::warmUp(const Target& target) {
    // A software driver builds the machine code of a program for each state it is drawn in, at its first draw there,
    // some milliseconds each: a scene's first frame would pay for them all. These are the plain, tinted, copied,
    // tinted and copied, masked and recoloured fills, the flat fills over and in place of what lies beneath, and the
    // blur of a popup's backdrop. What they leave in the target is cleared by the frame that follows.
    warm_ = true;
    const GlTexture picture(2, 2);
    const Bounds pixel{target.view.left, target.view.top, target.view.left + 1 / target.pixelsPerUnit().x,
                       target.view.top + 1 / target.pixelsPerUnit().y};
    const auto fill = [&](const Material& material, const Color& color, std::optional<ColorMatrix> colors = {}) {
        batcher_.use(material, colors, 0);
        Brush(batcher_).fill(pixel, {}, unitSquare, color);
        batcher_.flush();
    };
    batcher_.begin(target, false);
    const Material plain{.texture = picture.name()};
    fill(plain, white);
    fill(plain, Color{1, 1, 1, 0.5});
    fill({.texture = picture.name(), .mixing = Mixing::Replace}, white);
    fill({.texture = picture.name(), .mixing = Mixing::Replace}, Color{0.5, 0.5, 0.5});
    fill({.texture = picture.name(), .masks = {{.texture = picture.name()}}}, white);
    fill(plain, white, unchangedColors);
    fill({}, Color{0, 0, 0, 0.5});
    fill({.mixing = Mixing::Replace}, white);
    // The units' affection heart: a wobbling wave under its own mask and the heart's.
    const auto wobble = std::make_shared<Shading>(Shading{.effect = effect::wobble(1), .uv = unitSquare});
    fill({.texture = picture.name(),
          .masks = {{.texture = picture.name()}, {.texture = picture.name()}},
          .shading = wobble},
         white);

    GlTexture backdrop(2, 2);
    blurPass(picture, backdrop, {0.5, 0});
}

bool Renderer::hidesAllBeneath(const DrawItem& item, const Target& target) {
    const Bounds view = coveringView(target.view);
    if (!encloses(item.reach, view) || !encloses(item.region->box, view) || !isUpright(item.toContent) ||
        !isUnadorned(item))
        return false;
    if (const auto* figure = bodyAs<Figure>(*item.body))
        return figure->kind == Figure::Kind::Rectangle && figure->cornerRadius == 0 && figure->strokeWidth == 0;

    const Texture* texture = std::get_if<Texture>(item.body);
    if (!texture) return false;
    prepare(item, target);
    return images_.alone(*texture).opaque;
}

/// Does what needs a target of its own, before the pass that shows the item begins.
void Renderer::prepare(const DrawItem& item, const Target& target) {
    const Texture* texture = std::get_if<Texture>(item.body);
    if (!texture) return;
    const double deviation = blurDeviation(item);
    if (const std::optional<DisplayList> capture = (*texture)->takeCapture()) {
        // A capture that is shown blurred, as a popup's backdrop is, need not be drawn finer than the blur keeps it.
        const double pixelsPerUnit = target.pixelsPerUnit().x;
        std::unique_ptr<GlTexture> picture =
            developInFrame(*capture, deviation > 0 ? std::min(pixelsPerUnit, blurredScale(deviation)) : pixelsPerUnit);
        ImageStore::Image& image = images_.imageOf(*texture);
        image.alone = std::move(picture);
        image.opaque = capture->opaque;
    }
    if (deviation > 0) blur(*texture, deviation);
}

void Renderer::blur(const Texture& texture, double deviation) {
    ImageStore::Image& image = images_.alone(texture);
    if (image.blurDeviation == deviation) return;
    image.blurDeviation = deviation;

    const Size size = texture->size();
    const double scale = blurredScale(deviation);
    GlTexture halfway(wholePixels(size.width * scale), image.alone->height());
    image.blurred = std::make_unique<GlTexture>(halfway.width(), wholePixels(size.height * scale));
    blurPass(*image.alone, halfway, {deviation / size.width, 0});
    blurPass(halfway, *image.blurred, {0, deviation / size.height});
}

void Renderer::blurPass(const GlTexture& from, GlTexture& to, Point deviation) {
    const Shading shading{.effect = {.kind = Effect::Kind::GaussianBlur, .vector = deviation}, .uv = unitSquare};
    batcher_.begin(Target::of(to, unitSquare), false);
    batcher_.use({.texture = from.name(), .mixing = Mixing::Replace, .shading = std::make_shared<Shading>(shading)},
                 std::nullopt, 0);
    Brush(batcher_).fill(unitSquare, {}, unitSquare, white);
    batcher_.flush();
}

} // namespace torva::detail
