#pragma once

#include "platform/tree/bitmap.hpp"

namespace torva::detail {

/// Pixels on the graphics side, to draw with or to draw into. Its first row is the top one.
class GlTexture {
public:
    GlTexture(int width, int height);
    explicit GlTexture(const Bitmap& bitmap);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    [[nodiscard]] unsigned name() const { return name_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    void write(int x, int y, const Bitmap& bitmap) const;
    [[nodiscard]] Bitmap read();
    /// Made at first use.
    [[nodiscard]] unsigned framebuffer();

private:
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
    int width_;
    int height_;
};

/// Where a picture is drawn: a box of pixels, and the part of the screen that it shows.
struct Target {
    unsigned framebuffer = 0; ///< 0 is the window, whose rows count from the bottom.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Bounds view;

    [[nodiscard]] static Target of(GlTexture& texture, const Bounds& view) {
        return {texture.framebuffer(), 0, 0, texture.width(), texture.height(), view};
    }
    [[nodiscard]] Point pixelsPerUnit() const { return {width / view.width(), height / view.height()}; }
};

} // namespace torva::detail
