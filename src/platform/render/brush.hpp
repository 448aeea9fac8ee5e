#pragma once

#include "platform/render/batcher.hpp"
#include "platform/tree/display_list.hpp"

namespace torva::detail {

struct Corner {
    Point position; ///< On the screen.
    Point uv;
    Color color; ///< Premultiplied.
};

/// Hands the polygons of one item to the batcher. Clips and linear wipes are cut into the polygons here, so they cost
/// neither a draw call nor any work for each pixel.
class Brush {
public:
    explicit Brush(Batcher& batcher) : batcher_(batcher) {}

    /// `reach` is a box on the screen around all that will be drawn.
    void prepare(const DrawItem& item, const Bounds& reach, const Bounds& view);

    /// A convex polygon.
    void fill(std::span<const Corner> polygon);
    /// The box, mapped to the screen, showing that part of the texture.
    void fill(const Bounds& box, const Transform& toContent, const Bounds& uv, const Color& color);

private:
    void prepareWipe(const DrawItem& item);
    void send(std::span<const Corner> polygon);

    Batcher& batcher_;
    std::vector<HalfPlane> edges_;
    std::optional<HalfPlane> fade_; ///< Its depth, up to 1, is the opacity along the soft edge of a wipe.
    std::vector<Vertex> vertices_;
};

/// The colour as a corner takes it.
[[nodiscard]] Color premultiplied(const Color& color, double alpha, Blend blend);
/// A premultiplied colour as the batch takes it, each level rounded half up.
[[nodiscard]] std::array<std::uint8_t, 4> bytesOf(const Color& color);
/// The box, mapped to the screen, showing that part of the texture in one colour, with nothing to cut.
void sendQuad(Batcher& batcher, const Bounds& box, const Transform& toContent, const Bounds& uv,
              std::array<std::uint8_t, 4> color);

} // namespace torva::detail
