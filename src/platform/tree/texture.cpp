#include "platform/tree/texture.hpp"

#include "base/numbers.hpp"

#include <algorithm>

namespace torva {

TextureData::TextureData(std::string path, std::string file, Size size)
    : path_(std::move(path)), file_(std::move(file)), size_(size) {}

TextureData::TextureData(detail::DisplayList capture)
    : size_{capture.view.width(), capture.view.height()}, capture_(std::move(capture)) {}

std::size_t TextureData::memoryBytes() const {
    return static_cast<std::size_t>(size_.width * size_.height) * detail::Bitmap::channels;
}

detail::Bitmap TextureData::decode() const {
    decodedOnce_ = true;
    if (soon_.valid()) return soon_.get().value_or(detail::Bitmap(1, 1));
    return detail::decodeImage(file_).value_or(detail::Bitmap(1, 1));
}

void TextureData::decodeSoon() {
    if (decodedOnce_ || soon_.valid() || isCapture()) return;
    detail::prepareDecoders();
    // Its own copy of the file, since the texture may be let go of meanwhile.
    soon_ = std::async(std::launch::async, [file = file_] { return detail::decodeImage(file); });
}

bool TextureData::isLightAt(Point point) {
    if (!maskPixels_) maskPixels_ = decode();
    const auto pixel = [](double share, int count) { return std::clamp(floorToInt(share * count), 0, count - 1); };
    return *maskPixels_->at(pixel(point.x, maskPixels_->width), pixel(point.y, maskPixels_->height)) >= 128;
}

namespace detail {

Texture TextureCache::load(std::string_view path, Folder folder) {
    constexpr std::size_t budgetBytes = 256 << 20;

    std::pair key{folder, std::string(path)};
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;

    std::optional<std::string> file = files::read(path, folder);
    const std::optional<Size> size = file ? sizeOfImage(*file) : std::nullopt;
    if (!size) return nullptr;

    if (bytesSinceDrop_ > budgetBytes) dropUnused();
    auto texture = std::make_shared<TextureData>(key.second, std::move(*file), *size);
    bytesSinceDrop_ += texture->memoryBytes();
    textures_.emplace(std::move(key), texture);
    return texture;
}

void TextureCache::forget(std::string_view path, Folder folder) {
    textures_.erase({folder, std::string(path)});
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    bytesSinceDrop_ = 0;
}

std::size_t TextureCache::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_)
        bytes += texture->memoryBytes();
    return bytes;
}

} // namespace detail
} // namespace torva
