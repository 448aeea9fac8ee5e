#pragma once

#include "platform/render/color_matrix.hpp"
#include "platform/render/gl_texture.hpp"
#include "platform/render/program.hpp"

#include <map>
#include <span>

namespace torva::detail {

/// The colour is premultiplied; with an alpha of 0 it is added to what lies beneath.
struct Vertex {
    float x, y;
    float u, v;
    std::array<std::uint8_t, 4> color;
};

enum class Mixing { Over, Replace, Multiply, Screen };

struct MaskBinding {
    unsigned texture = 0;
    Transform toMask;
    bool showOutside = false;
};

/// An effect that the shader works out, and the object that it is spread over.
struct Shading {
    Effect effect;
    Transform toObject; ///< From the screen to the object's unit square.
    Size size;
    Bounds uv;
    double seconds = 0;
};

/// All that must be the same for polygons to be drawn in one call.
struct Material {
    /// 0 for a flat fill, whose colour is that of its corners.
    unsigned texture = 0;
    Mixing mixing = Mixing::Over;
    std::vector<MaskBinding> masks;
    std::shared_ptr<const Shading> shading;
};

/// Gathers polygons, in order, into as few draw calls as their materials allow.
class Batcher {
public:
    /// Of deeper nests, the innermost are applied.
    static constexpr std::size_t mostMasks = 6;

    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// Clears the target, to black or to nothing.
    void begin(const Target& target, bool opaque);
    /// For the polygons that follow, which cover about `area` square units.
    void use(const Material& material, const std::optional<ColorMatrix>& colors, double area);
    /// As `use` with a material of only that texture and mixing, and no colour matrix. A busy frame asks it of every
    /// sprite, mostly for the batch that it already has, which is told here.
    void usePlain(unsigned texture, Mixing mixing, double area) {
        if (texture != material_.texture || mixing != material_.mixing || material_.shading ||
            !material_.masks.empty() || !vertexColors_.empty())
            return changeToPlain(texture, mixing, area);
        colors_.reset();
        plainArea_ += area;
    }
    /// A convex polygon.
    void add(std::span<const Vertex> corners);
    /// Four corners of one colour.
    void addQuad(const std::array<Vertex, 4>& corners) {
        if (colors_ || !vertexColors_.empty() || !quadsOnly_) return add(corners);
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
        tinted_ = tinted_ || corners[0].color != plainWhite;
    }
    void flush();

    /// Since `begin`.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    static constexpr std::array<std::uint8_t, 4> plainWhite{255, 255, 255, 255};

    void changeToPlain(unsigned texture, Mixing mixing, double area);
    void applyMaterial(bool recolors);
    void sendPolygons(bool recolors);
    /// The corners of the batch's quads, by two triangles each; gives whether the static buffer of short ones serves.
    bool indexQuads();

    std::map<ShaderVariant, Program> programs_;
    std::array<unsigned, 4> buffers_{};
    std::size_t quadsIndexed_ = 0; ///< In the static buffer.
    Transform toClip_;
    int drawCalls_ = 0;

    Material material_;
    std::optional<ColorMatrix> colors_;
    double plainArea_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<ColorMatrix> vertexColors_; ///< Empty until a polygon of the batch is recoloured.
    /// Empty while the batch holds nothing but quads, which share one static buffer of indices.
    std::vector<std::uint32_t> indices_;
    bool quadsOnly_ = true;
    bool tinted_ = false; ///< Whether any corner is other than plain white.
};

} // namespace torva::detail
