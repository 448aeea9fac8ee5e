#pragma once

#include "platform/render/brush.hpp"
#include "platform/render/glyph_store.hpp"
#include "platform/render/image_store.hpp"
#include "platform/text/layout.hpp"

namespace torva::detail {

/// Draws the items of one pass, each by its kind of body. Their captures and blurs must have been worked out before.
class Painter {
public:
    struct Tools {
        Batcher& batcher;
        Atlas& atlas;
        ImageStore& images;
        GlyphStore& glyphs;
    };

    Painter(Tools tools, const Target& target, double seconds);

    void paint(const DrawItem& item);
    /// Draws an item as `paint` does, at a fraction of the cost, when it is a picture of the atlas that nothing cuts,
    /// shades or recolours, as most sprites of a busy frame are; gives false, having drawn nothing, for any other.
    bool paintPlainSprite(const DrawItem& item);
    /// Has the item's glyphs in the atlas before the pass draws anything: a driver that draws later than it is asked
    /// waits for the pass so far at each write into a texture that it draws with.
    void rasteriseGlyphs(const DrawItem& item);

private:
    /// Each glyph of the text that shows, with the transformation from its picture's pixels.
    template <class Visit>
    void forEachGlyph(const TextLayout& layout, double outline, Visit visit);
    void paintSprite(const Texture& texture);
    void paintFigure(const Figure& figure);
    void paintText(const TextLayout& layout);
    void paintGlyphs(const TextLayout& layout, const Color& color, double outline);
    void paintMeshPart(const MeshPart& part);

    void bindMasks();
    void shade(const Bounds& uv);
    void use(unsigned texture, Mixing mixing, const std::optional<ColorMatrix>& colors = std::nullopt);
    /// A flat colour needs no shader for a colour effect.
    [[nodiscard]] Color flat(const Color& color) const;
    [[nodiscard]] Point onPixelGrid(Point point) const;

    Tools tools_;
    Brush brush_;
    Bounds view_;
    Point pixelsPerUnit_;
    double seconds_;

    /// What the last plain sprite worked out, which those that follow mostly share.
    struct PlainSprite {
        const TextureData* source = nullptr;
        int edition = 0;
        Patch patch;
        Color fill;
        double alpha = -1;
        Blend blend = Blend::Normal;
        bool opaque = false;
        Bounds inked = unitSquare;
        Bounds inkedUv;
        std::array<std::uint8_t, 4> color{};
    };

    const DrawItem* item_ = nullptr;
    PlainSprite plain_;
    std::optional<ColorMatrix> colors_;
    Material material_;
    double seenArea_ = 0; ///< Of the item being drawn, within its region.
    double unclaimedArea_ = 0;
};

/// The standard deviation of the item's blur in the texture's pixels, or 0.
[[nodiscard]] double blurDeviation(const DrawItem& item);
/// Whether the item is drawn as it is, over what lies beneath, wherever its region's box reaches.
[[nodiscard]] bool isUnadorned(const DrawItem& item);

} // namespace torva::detail
