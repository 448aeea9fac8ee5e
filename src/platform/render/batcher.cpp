/*
 * Gathers polygons in memory and sends them to OpenGL ES as one draw call when the next cannot
 * join them. `use` or `usePlain` settles the material and colours of the polygons added after it,
 * and first sends the waiting batch if they do not fit it. `flush` picks a shader, uploads the
 * corners and draws. The caller must flush after the last polygon and before `begin`, which does
 * not do so: polygons still waiting would land in the new target.
 */
#include "platform/render/batcher.hpp"

#include "platform/render/driver_time.hpp"
#include "platform/tree/object.hpp"

#include <GLES3/gl3.h>
#include <algorithm>
#include <fmt/format.h>

namespace torva::detail {
namespace {

// The rows of the colour matrix take the locations from FirstColorRow on, so it must stay last.
enum Attribute : GLuint { PositionAttribute, UvAttribute, TintAttribute, FirstColorRow };
enum Buffer : std::size_t { VertexBuffer, ColorBuffer, IndexBuffer, QuadIndexBuffer };

/// As many quads as short indices can reach.
constexpr std::size_t mostShortQuads = 65536 / 4;

void appendQuads(std::vector<std::uint32_t>& indices, std::uint32_t firstVertex, std::uint32_t endVertex) {
    for (std::uint32_t corner = firstVertex; corner < endVertex; corner += 4)
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
}

/// A batch with one recoloured polygon pays for the larger shader on all of them; beyond this area of plain ones a
/// further draw call is cheaper.
constexpr double mostPlainAreaRecolored = screen::width * screen::height / 2;

bool same(const Transform& a, const Transform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool same(const MaskBinding& a, const MaskBinding& b) {
    return a.texture == b.texture && a.showOutside == b.showOutside && same(a.toMask, b.toMask);
}

// Shadings are compared by address: equal ones in separate objects merely cost a draw call.
bool same(const Material& a, const Material& b) {
    return a.texture == b.texture && a.mixing == b.mixing && a.shading == b.shading &&
           std::equal(a.masks.begin(), a.masks.end(), b.masks.begin(), b.masks.end(),
                      [](const auto& x, const auto& y) { return same(x, y); });
}

// Bytes are normalised, so 255 reaches the shader as 1. OpenGL notes the buffer bound to
// GL_ARRAY_BUFFER at this moment, so `upload` must come before.
void describe(GLuint attribute, int count, GLenum type, GLsizei stride, std::size_t offset) {
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void upload(GLenum kind, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

// With premultiplied source s, alpha a and target d, Over gives s + d(1 - a), Multiply sd + d(1 -
// a) and Screen s + d(1 - s). Multiplying 0.4 of alpha 0.8 onto 0.5 gives 0.2 + 0.1 = 0.3. Alpha
// itself combines as in Over for these three.
void applyMixing(Mixing mixing) {
    if (mixing == Mixing::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(mixing == Mixing::Multiply ? GL_DST_COLOR : GL_ONE,
                        mixing == Mixing::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void applyShading(const Program& program, const Shading& shading) {
    program.set("toObject", shading.toObject);
    program.set("size", Point{shading.size.width, shading.size.height});
    program.set("patchBox", shading.uv);
    program.set("seconds", shading.seconds);
    program.set("amount", shading.effect.amount);
    program.set("smoothness", shading.effect.smoothness);
    program.set("shape", shading.effect.shape);
    program.set("vector", shading.effect.vector);
    program.set("color", shading.effect.color);
    program.set("secondColor", shading.effect.secondColor);
}

void applyMask(const Program& program, int index, const MaskBinding& mask) {
    const int unit = index + 1;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, mask.texture);
    program.setSampler(fmt::format("masks[{}]", index), unit);
    program.set(fmt::format("toMask[{}]", index), mask.toMask);
    program.set(fmt::format("outside[{}]", index), mask.showOutside ? 1.0 : 0.0);
}

} // namespace

Batcher::Batcher() {
    glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glDisable(GL_DITHER);
}

Batcher::~Batcher() {
    glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
}

void Batcher::begin(const Target& target, bool opaque) {
    const DriverTime driverTime;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.x, target.y, target.width, target.height);
    glClearColor(0, 0, 0, opaque ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);

    // The window's rows run upwards, while a texture drawn into keeps its top row first, so y is
    // turned over for framebuffer 0 alone.
    const Bounds clipSpace = target.framebuffer == 0 ? Bounds{-1, 1, 1, -1} : Bounds{-1, -1, 1, 1};
    toClip_ = unitSquareTo(clipSpace) * unitSquareTo(target.view).inverse().value_or(Transform{});
    drawCalls_ = 0;
}

// A batch's shader either recolours or does not, so a polygon of the other sort is weighed by the
// plain area. With plain sprites over 0.4 of the screen waiting, a recoloured one joins them; with
// 0.6 they are sent first.
void Batcher::use(const Material& material, const std::optional<ColorMatrix>& colors, double area) {
    const double plainArea = colors ? 0 : area;
    const bool mixesColors = vertexColors_.empty() ? colors.has_value() : !colors;
    if (!same(material, material_)) {
        flush();
        material_ = material;
    } else if (mixesColors && plainArea_ + plainArea > mostPlainAreaRecolored) {
        flush();
    }
    colors_ = colors;
    plainArea_ += plainArea;
}

// Also reached with an unchanged material when the batch is recoloured, hence the comparison once
// more.
void Batcher::changeToPlain(unsigned texture, Mixing mixing, double area) {
    if (texture != material_.texture || mixing != material_.mixing || material_.shading || !material_.masks.empty()) {
        flush();
        material_ = {.texture = texture, .mixing = mixing};
    } else if (!vertexColors_.empty() && plainArea_ + area > mostPlainAreaRecolored) {
        flush();
    }
    colors_.reset();
    plainArea_ += area;
}

void Batcher::add(std::span<const Vertex> corners) {
    if (colors_ || !vertexColors_.empty()) {
        // The first recoloured polygon makes up for the corners before it: after 8 plain ones, a
        // quad brings the list to 8 unchanged matrices and then to 12, as long as `vertices_`.
        vertexColors_.resize(vertices_.size(), unchangedColors);
        vertexColors_.insert(vertexColors_.end(), corners.size(), colors_.value_or(unchangedColors));
    }
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (const Vertex& corner : corners)
        tinted_ = tinted_ || corner.color != plainWhite;
    if (quadsOnly_ && corners.size() == 4) return;
    // The first polygon that is no quad ends the shared indexing. After two quads, a triangle has
    // their 12 indices written first and then its own 8, 9, 10; later quads of the batch are
    // written out as fans too.
    if (std::exchange(quadsOnly_, false)) appendQuads(indices_, 0, first);
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        indices_.insert(indices_.end(), {first, first + corner - 1, first + corner});
}

// The material and colours outlast the flush, so more polygons may follow without another `use`.
// An empty batch makes no draw call.
void Batcher::flush() {
    if (!vertices_.empty()) {
        const DriverTime driverTime;
        const bool recolors = !vertexColors_.empty();
        applyMaterial(recolors);
        sendPolygons(recolors);
        ++drawCalls_;
    }
    vertices_.clear();
    vertexColors_.clear();
    indices_.clear();
    quadsOnly_ = true;
    tinted_ = false;
    plainArea_ = 0;
}

void Batcher::applyMaterial(bool recolors) {
    // Only the plainest batches, which are most of a busy frame, get a shader without the tint, so that a scene's first
    // frame has few variants to compile.
    const bool textured = material_.texture != 0;
    // Must be settled before `sendPolygons`, which turns the tint attribute on or off to match the
    // shader chosen here. A flat fill needs it, as its colour comes from the corners.
    tinted_ = tinted_ || recolors || material_.shading || !material_.masks.empty() || !textured;
    const ShaderVariant variant{material_.shading ? material_.shading->effect.kind : Effect::Kind::None, recolors,
                                static_cast<int>(material_.masks.size()), tinted_, textured};
    const Program& program = programs_.try_emplace(variant, variant).first->second;
    program.use();
    program.set("toClip", toClip_);
    if (material_.shading) applyShading(program, *material_.shading);
    for (int index = 0; const MaskBinding& mask : material_.masks)
        applyMask(program, index++, mask);
    // Unit 0 belongs to the material's own texture. Masks take the units from 1 on, and the last
    // of those is still active here.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, material_.texture);
    applyMixing(material_.mixing);
}

bool Batcher::indexQuads() {
    const std::size_t quads = vertices_.size() / 4;
    // Short indices reach 65536 corners, or 16384 quads; a longer batch falls back on a list of
    // 32-bit ones.
    if (quads > mostShortQuads) {
        appendQuads(indices_, 0, static_cast<std::uint32_t>(vertices_.size()));
        return false;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[QuadIndexBuffer]);
    if (quads > quadsIndexed_) {
        // At least doubles up to the limit, so that slowly growing batches seldom rewrite the
        // buffer: 100 quads and then 120 make it 100 and then 200 long.
        quadsIndexed_ = std::min(mostShortQuads, std::max(quads, 2 * quadsIndexed_));
        std::vector<std::uint16_t> indices;
        indices.reserve(6 * quadsIndexed_);
        for (std::size_t corner = 0; corner < 4 * quadsIndexed_; corner += 4)
            for (const std::size_t offset : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<std::uint16_t>(corner + offset));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    return true;
}

void Batcher::sendPolygons(bool recolors) {
    upload(GL_ARRAY_BUFFER, buffers_[VertexBuffer], vertices_);
    describe(PositionAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
    describe(UvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, u));
    describe(TintAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    for (const GLuint attribute : {PositionAttribute, UvAttribute})
        glEnableVertexAttribArray(attribute);
    (tinted_ ? glEnableVertexAttribArray : glDisableVertexAttribArray)(TintAttribute);

    if (recolors) upload(GL_ARRAY_BUFFER, buffers_[ColorBuffer], vertexColors_);
    // An attribute left on from a recoloured batch would read a buffer that may be too short for
    // this one.
    for (GLuint row = 0; row < unchangedColors.size(); ++row) {
        if (recolors) describe(FirstColorRow + row, 4, GL_FLOAT, sizeof(ColorMatrix), row * sizeof(unchangedColors[0]));
        (recolors ? glEnableVertexAttribArray : glDisableVertexAttribArray)(FirstColorRow + row);
    }

    // `indexQuads` must not run for a mixed batch, whose `indices_` are already complete. For a
    // batch of too many quads it fills them, and they are drawn below.
    if (quadsOnly_ && indexQuads()) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        return;
    }
    upload(GL_ELEMENT_ARRAY_BUFFER, buffers_[IndexBuffer], indices_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace torva::detail
