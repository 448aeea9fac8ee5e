#include "platform/render/image_store.hpp"

#include <algorithm>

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
        const Bitmap bitmap = decoded(texture);
        image.alone = std::make_unique<GlTexture>(bitmap);
        image.opaque = bitmap.isOpaque();
    }
    return image;
}

Patch ImageStore::patchOf(const Texture& texture) {
    if (texture->isCapture() || !Atlas::suits(texture->size())) return {alone(texture).alone->name()};
    Image& image = imageOf(texture);
    if (!atlas_.holds(image.inAtlas)) image.inAtlas = atlas_.add(decoded(texture));
    return image.inAtlas.patch;
}

void ImageStore::decodeAhead(std::span<const DrawItem> items) {
    // Enough to cover a scene's first frame, and little enough that its bitmaps do not raise the peak of memory much.
    constexpr double mostBytes = 48 << 20;
    std::vector<const Texture*> wanted;
    std::vector<std::string_view> files;
    double bytes = 0;
    for (const DrawItem& item : items) {
        const Texture* texture = std::get_if<Texture>(item.body);
        if (!texture || !*texture || !needsDecoding(*texture) ||
            (!decoded_.empty() && decoded_.contains(texture->get())))
            continue;
        if (std::ranges::find(wanted, texture->get(), [](const Texture* held) { return held->get(); }) != wanted.end())
            continue;
        const Size size = (*texture)->size();
        if ((bytes += size.width * size.height * Bitmap::channels) > mostBytes) break;
        wanted.push_back(texture);
        files.emplace_back((*texture)->file());
    }
    // One picture is as quick on this thread.
    if (files.size() < 2) return;
    std::vector<std::optional<Bitmap>> bitmaps = decodeImages(files);
    for (std::size_t index = 0; index < wanted.size(); ++index)
        decoded_.emplace(wanted[index]->get(), std::move(bitmaps[index]).value_or(Bitmap(1, 1)));
}

bool ImageStore::needsDecoding(const Texture& texture) {
    if (texture->isCapture()) return false;
    const Image& image = imageOf(texture);
    return Atlas::suits(texture->size()) ? !atlas_.holds(image.inAtlas) : !image.alone;
}

Bitmap ImageStore::decoded(const Texture& texture) {
    const auto ahead = decoded_.find(texture.get());
    if (ahead == decoded_.end()) return texture->decode();
    Bitmap bitmap = std::move(ahead->second);
    decoded_.erase(ahead);
    return bitmap;
}

void ImageStore::forgetEnded() {
    lastSource_ = nullptr;
    decoded_.clear();
    std::erase_if(images_, [](const auto& entry) { return entry.second.source.expired(); });
}

} // namespace torva::detail
