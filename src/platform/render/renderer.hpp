#pragma once

#include "platform/render/painter.hpp"

namespace torva::detail {

/// Draws display lists with the current GL context, which must outlive it.
class Renderer {
public:
    /// Gives the number of draw calls, not counting those of captures and blurs, which are made only once.
    int draw(const DisplayList& list, const Target& target);
    /// Draws into a new texture.
    [[nodiscard]] std::unique_ptr<GlTexture> develop(const DisplayList& list, double pixelsPerUnit);

private:
    void drawList(const DisplayList& list, const Target& target);
    /// Has the graphics driver make the programs that nearly every scene draws with, for the target it will draw to.
    void warmUp(const Target& target);
    [[nodiscard]] bool hidesAllBeneath(const DrawItem& item, const Target& target);
    [[nodiscard]] bool spansTheView(const DrawItem& item, const Target& target);
    /// Decodes the pictures that may hide all beneath them, and those above them, at once on several threads.
    void decodeCoveringPictures(const DisplayList& list, const Target& target);
    void prepare(const DrawItem& item, const Target& target);
    void blur(const Texture& texture, double deviation);
    void blurPass(const GlTexture& from, GlTexture& to, Point deviation);

    bool warm_ = false;
    Batcher batcher_;
    Atlas atlas_{[this] { batcher_.flush(); }};
    ImageStore images_{atlas_};
    GlyphStore glyphs_{atlas_};
};

} // namespace torva::detail
