#include "platform/render/image_store.hpp"

namespace torva::detail {

ImageStore::Image& ImageStore::imageOf(const Texture& texture) {
    if (texture.get() == lastSource_) return *lastImage_;
    const auto [entry, isNew] = images_.try_emplace(texture.get());
    if (isNew) entry->second.source = texture;
    lastSource_ = texture.get();
    lastImage_ = &entry->second;
    return entry->second;
}

ImageStore::Image& ImageStore::alone(const Texture& texture) {
    Image& image = imageOf(texture);
    if (!image.alone) {
        const Bitmap bitmap = texture->decode();
        image.alone = std::make_unique<GlTexture>(bitmap);
        image.opaque = bitmap.isOpaque();
    }
    return image;
}

Patch ImageStore::patchOf(const Texture& texture) {
    if (texture->isCapture() || !Atlas::suits(texture->size())) return {alone(texture).alone->name()};
    Image& image = imageOf(texture);
    if (!atlas_.holds(image.inAtlas)) image.inAtlas = atlas_.add(texture->decode());
    return image.inAtlas.patch;
}

void ImageStore::forgetEnded() {
    lastSource_ = nullptr;
    std::erase_if(images_, [](const auto& entry) { return entry.second.source.expired(); });
}

} // namespace torva::detail
