#pragma once

#include "platform/owner.hpp"
#include "platform/render/gl_texture.hpp"

namespace torva::detail {

/// A part of a texture.
struct Patch {
    unsigned texture = 0;
    Bounds uv{0, 0, 1, 1};
};

/// The one texture that small images, glyphs and flat colour share, so that a screen of them is one draw call. Nothing
/// is ever taken out: a full atlas starts afresh, and what is still in use comes back as it is drawn.
class Atlas {
public:
    struct Entry {
        Patch patch;
        int edition = 0;
    };

    /// `beforeRenewal` must draw all that still refers to the present content.
    explicit Atlas(Action beforeRenewal);

    [[nodiscard]] static bool suits(Size size);
    [[nodiscard]] bool holds(const Entry& entry) const { return entry.edition == edition_; }
    [[nodiscard]] int edition() const { return edition_; }
    [[nodiscard]] Entry add(const Bitmap& bitmap);
    /// Before each frame.
    void startFrame() { frameArea_ = 0; }
    /// One white point.
    [[nodiscard]] const Patch& white() const { return white_; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    void renew(int side);
    Shelf* shelfFor(int width, int height);

    Action beforeRenewal_;
    std::optional<GlTexture> texture_;
    std::vector<Shelf> shelves_;
    Patch white_;
    int edition_ = 0;
    double frameArea_ = 0; ///< Of what the frame has added.
};

} // namespace torva::detail
