/*
 * Keeps pictures as encoded files and turns them into pixels when asked, or ahead of time on a
 * helper thread. The cache hands out one shared texture per folder and path. A load looks among
 * the loaded textures, then in the batches read ahead, and reads the file itself only when both
 * fail. Use counts tell the cache which textures are held by nobody else.
 */
#include "platform/tree/texture.hpp"

#include "base/disk.hpp"
#include "base/numbers.hpp"

#include <algorithm>

namespace torva {

TextureData::TextureData(std::string path, std::string file, Size size)
    : path_(std::move(path)), file_(std::move(file)), size_(size) {}

TextureData::TextureData(detail::DisplayList capture)
    : size_{capture.view.width(), capture.view.height()}, capture_(std::move(capture)) {}

// Counts the pixels once decoded, not the encoded file, so the cache's budget is measured in
// decoded size.
std::size_t TextureData::memoryBytes() const {
    return static_cast<std::size_t>(size_.width * size_.height) * detail::Bitmap::channels;
}

detail::Bitmap TextureData::decode() const {
    decodedOnce_ = true;
    // Taking the result leaves the future invalid, so a bitmap decoded ahead serves one call and a
    // later call decodes the file again.
    if (soon_.valid()) return soon_.get().value_or(detail::Bitmap(1, 1));
    return detail::decodeImage(file_).value_or(detail::Bitmap(1, 1));
}

void TextureData::decodeSoon(std::uint64_t order) {
    if (decodedOnce_ || soon_.valid() || isCapture()) return;
    soonOrder_ = order;
    detail::prepareDecoders();
    // Its own copy of the file, since the texture may be let go of meanwhile.
    soon_ = std::async(std::launch::async, [file = file_] { return detail::decodeImage(file); });
}

void TextureData::forgetDecodedSoon(std::uint64_t order) {
    // Dropping a future made by `std::async` blocks until its task has finished.
    if (soon_.valid() && soonOrder_ <= order) soon_ = {};
}

bool TextureData::isLightAt(Point point) {
    // Decoded at the first question and kept as long as the texture, since a mask is asked about
    // point by point.
    if (!maskPixels_) maskPixels_ = decode();
    // A share of exactly 1 would fall one past the end: with 64 pixels it gives 64, which is
    // clamped to 63.
    const auto pixel = [](double share, int count) { return std::clamp(floorToInt(share * count), 0, count - 1); };
    return *maskPixels_->at(pixel(point.x, maskPixels_->width), pixel(point.y, maskPixels_->height)) >= 128;
}

namespace detail {

/// A batch of files read on a helper thread, taken one by one on the main thread.
struct TextureCache::Reading {
    std::future<std::vector<std::optional<std::string>>> future;
    std::vector<std::optional<std::string>> files;

    std::optional<std::string> take(std::size_t index) {
        // The first take waits for the whole batch; later ones find the future spent and use the
        // stored files. Each file is moved out, so a second take of the same index gives nothing.
        if (future.valid()) files = future.get();
        return index < files.size() ? std::exchange(files[index], std::nullopt) : std::nullopt;
    }
};

Texture TextureCache::load(std::string_view path, Folder folder) {
    constexpr std::size_t budgetBytes = 256 << 20;

    Key key{folder, std::string(path)};
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;

    std::optional<std::string> file = reading_.empty() ? std::nullopt : readAhead(key);
    if (!file) file = files::read(path, folder);
    const std::optional<Size> size = file ? sizeOfImage(*file) : std::nullopt;
    if (!size) return nullptr;

    // The sum covers all loads since the last drop, held or not, and is checked before the new
    // picture is added, so one load may pass the budget of 256 MiB. The drop also clears the files
    // read ahead, but this one has already been taken out.
    if (bytesSinceDrop_ > budgetBytes) dropUnused();
    auto texture = std::make_shared<TextureData>(key.second, std::move(*file), *size);
    bytesSinceDrop_ += texture->memoryBytes();
    textures_.emplace(std::move(key), texture);
    return texture;
}

std::shared_ptr<const void> TextureCache::readSoon(const std::vector<std::string>& paths, Folder folder) {
    // Entries whose handle is gone must go first, or their paths would count as being read and be
    // skipped below.
    std::erase_if(reading_, [](const auto& entry) { return entry.second.first.expired(); });
    auto reading = std::make_shared<Reading>();
    std::vector<std::filesystem::path> wanted;
    for (const std::string& path : paths) {
        Key key{folder, path};
        const std::optional<std::filesystem::path> file = files::pathOf(path, folder);
        if (!file || textures_.contains(key) || reading_.contains(key)) continue;
        // The entry is added before the path, so the present size is the index that the file will
        // have. A path given twice is found here the second time and skipped.
        reading_.emplace(std::move(key), std::pair{reading, wanted.size()});
        wanted.push_back(*file);
    }
    if (wanted.empty()) return nullptr;
    reading->future = std::async(std::launch::async, [wanted = std::move(wanted)] {
        std::vector<std::optional<std::string>> files;
        files.reserve(wanted.size());
        for (const std::filesystem::path& file : wanted)
            files.push_back(disk::read(file));
        return files;
    });
    // The map holds the batch weakly, so this handle keeps it alive. Letting go of the last one
    // waits for the helper thread to finish.
    return reading;
}

std::optional<std::string> TextureCache::readAhead(const Key& key) {
    const auto found = reading_.find(key);
    if (found == reading_.end()) return std::nullopt;
    const std::shared_ptr<Reading> reading = found->second.first.lock();
    const std::size_t index = found->second.second;
    reading_.erase(found);
    return reading ? reading->take(index) : std::nullopt;
}

void TextureCache::forget(std::string_view path, Folder folder) {
    textures_.erase({folder, std::string(path)});
    // Without this, the next load could take the old contents from a batch read ahead.
    reading_.erase({folder, std::string(path)});
}

void TextureCache::dropUnused() {
    // A count of one means that only this map holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Files may have changed on disk since they were read.
    reading_.clear();
    bytesSinceDrop_ = 0;
}

void TextureCache::decodeSoon(const Texture& texture) {
    texture->decodeSoon(++decodes_);
}

void TextureCache::forgetUnheldDecodes() {
    // If three decodes were asked for before the end was marked and a fourth after it, orders 1 to
    // 3 are let go of and 4 stays.
    for (const auto& [key, texture] : textures_)
        if (texture.use_count() == 1) texture->forgetDecodedSoon(endedDecodes_);
}

std::size_t TextureCache::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_)
        bytes += texture->memoryBytes();
    return bytes;
}

} // namespace detail
} // namespace torva
