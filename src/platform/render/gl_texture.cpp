/*
 * Owns one texture and, once asked for, the framebuffer that draws into it or reads from it. All
 * of it needs a current GL context, the destructor included. Earlier bindings are not restored:
 * writing leaves this texture bound, and reading leaves its framebuffer bound.
 */
#include "platform/render/gl_texture.hpp"

#include "platform/render/driver_time.hpp"

#include <GLES3/gl3.h>

namespace torva::detail {

GlTexture::GlTexture(int width, int height) : width_(width), height_(height) {
    const DriverTime driverTime;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Only reserves the storage; the pixels are undefined until something is written or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Bitmap& bitmap) : GlTexture(bitmap.width, bitmap.height) {
    write(0, 0, bitmap);
}

GlTexture::~GlTexture() {
    // GL ignores the name 0, so a framebuffer that was never made needs no check.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &name_);
}

void GlTexture::write(int x, int y, const Bitmap& bitmap) const {
    const DriverTime driverTime;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.bytes.data());
}

Bitmap GlTexture::read() {
    Bitmap bitmap(width_, height_);
    const DriverTime driverTime;
    // `framebuffer()` binds only when it makes one, so the bind here is needed on later reads.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

unsigned GlTexture::framebuffer() {
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    }
    return framebuffer_;
}

} // namespace torva::detail
