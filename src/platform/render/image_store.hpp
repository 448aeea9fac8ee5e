#pragma once

#include "platform/render/atlas.hpp"
#include "platform/tree/texture.hpp"

#include <span>
#include <unordered_map>

namespace torva::detail {

/// What the graphics side holds of each texture, for as long as the texture lives.
class ImageStore {
public:
    struct Image {
        std::weak_ptr<TextureData> source;
        Atlas::Entry inAtlas;
        std::unique_ptr<GlTexture> alone;
        bool opaque = false;       ///< Known once it stands alone or is in the atlas.
        Bounds inked = unitSquare; ///< See `Bitmap::inked`; known as `opaque` is.
        std::unique_ptr<GlTexture> blurred;
        double blurDeviation = 0;
    };

    explicit ImageStore(Atlas& atlas) : atlas_(atlas) {}

    [[nodiscard]] Image& imageOf(const Texture& texture);
    /// The image with a texture to itself, as a large picture, a mask or the source of a blur needs.
    [[nodiscard]] Image& alone(const Texture& texture);
    /// In the atlas, if it is small.
    [[nodiscard]] Patch patchOf(const Texture& texture);
    /// Decodes at once, on several threads, the pictures that `patchOf` will need for the list's items from `first` on,
    /// as many as a few megabytes hold; gives the index of the first item that they do not cover.
    std::size_t decodeAhead(const DisplayList& list, std::size_t first);
    void forgetEnded();

private:
    [[nodiscard]] bool needsDecoding(const Texture& texture);
    [[nodiscard]] Bitmap decoded(const Texture& texture);

    Atlas& atlas_;
    /// Decoded ahead and not yet drawn.
    std::unordered_map<const TextureData*, Bitmap> decoded_;
    // The weak pointer keeps the address from being used again while it is a key.
    std::unordered_map<const TextureData*, Image> images_;
    /// The last one asked for, since a frame asks for the same picture over and over.
    const TextureData* lastSource_ = nullptr;
    Image* lastImage_ = nullptr;
};

} // namespace torva::detail
