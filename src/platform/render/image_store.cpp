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
        image.inked = bitmap.inked.value_or(unitSquare);
    }
    return image;
}

Patch ImageStore::patchOf(const Texture& texture) {
    if (texture->isCapture() || !Atlas::suits(texture->size())) return {alone(texture).alone->name()};
    Image& image = imageOf(texture);
    if (!atlas_.holds(image.inAtlas)) {
        const Bitmap bitmap = decoded(texture);
        image.inAtlas = atlas_.add(bitmap);
        image.opaque = bitmap.isOpaque();
        image.inked = bitmap.inked.value_or(unitSquare);
    }
    return image.inAtlas.patch;
}

std::size_t ImageStore::decodeAhead(const DisplayList& list, std::size_t first) {
    // Enough to keep a few threads busy, and little enough that the bitmaps waiting to be drawn cost little memory.
    constexpr double mostBytes = 8 << 20;
    std::vector<const Texture*> wanted;
    std::vector<std::string_view> files;
    double bytes = 0;
    // Gives false at the first picture that the bytes cannot hold.
    const auto consider = [&](std::size_t item) {
        const Texture& texture = std::get<Texture>(*list.items[item].body);
        if (!needsDecoding(texture) || texture->decodingSoon() ||
            (!decoded_.empty() && decoded_.contains(texture.get())))
            return true;
        if (std::ranges::find(wanted, texture.get(), [](const Texture* held) { return held->get(); }) != wanted.end())
            return true;
        const Size size = texture->size();
        bytes += size.width * size.height * Bitmap::channels;
        if (bytes > mostBytes && !wanted.empty()) return false;
        wanted.push_back(&texture);
        files.emplace_back(texture->file());
        return true;
    };
    // The picture that the first item may go on showing, then those that the items change to after it.
    std::size_t covered = list.items.size();
    if (first < covered && list.items[first].picture && !consider(first)) covered = first;
    for (auto change = std::ranges::upper_bound(list.pictureChanges, first, {}, &PictureChange::item);
         covered == list.items.size() && change != list.pictureChanges.end(); ++change)
        if (!consider(change->item)) covered = change->item;
    // One picture is as quick on this thread.
    if (files.size() < 2) return covered;
    std::vector<std::optional<Bitmap>> bitmaps = decodeImages(files);
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        Bitmap bitmap = std::move(bitmaps[index]).value_or(Bitmap(1, 1));
        // Into the atlas at once, together: a driver that draws later than it is asked waits for what it was asked
        // so far at each write into a texture that it draws with.
        if (Atlas::suits((*wanted[index])->size())) {
            Image& image = imageOf(*wanted[index]);
            image.inAtlas = atlas_.add(bitmap);
            image.opaque = bitmap.isOpaque();
            image.inked = bitmap.inked.value_or(unitSquare);
        } else
            decoded_.emplace(wanted[index]->get(), std::move(bitmap));
    }
    return covered;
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
