#pragma once

#include "platform/tree/bitmap.hpp"
#include "platform/tree/display_list.hpp"

#include <future>
#include <map>

namespace torva {

/// A picture whose pixels are not worked out until they are needed: a file still encoded, or a capture still a list.
class TextureData {
public:
    TextureData(std::string path, std::string file, Size size);
    explicit TextureData(detail::DisplayList capture);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] bool isCapture() const { return file_.empty(); }
    [[nodiscard]] std::size_t memoryBytes() const;

    /// A damaged file gives one transparent pixel.
    [[nodiscard]] detail::Bitmap decode() const;
    /// Starts decoding on a helper thread, unless the picture was decoded before or already is being decoded; the
    /// next `decode` then takes that result.
    void decodeSoon();
    [[nodiscard]] bool decodingSoon() const { return soon_.valid(); }
    /// The file still encoded; empty for a capture.
    [[nodiscard]] const std::string& file() const { return file_; }
    /// Gives up a capture's list, and with it the pictures that it shows, to the one who draws it.
    [[nodiscard]] std::optional<detail::DisplayList> takeCapture() {
        return capture_ ? std::exchange(capture_, std::nullopt) : std::nullopt;
    }
    /// Whether, as a mask, it is open at that point of its unit square.
    [[nodiscard]] bool isLightAt(Point point);

private:
    std::string path_;
    std::string file_;
    Size size_;
    std::optional<detail::DisplayList> capture_;
    std::optional<detail::Bitmap> maskPixels_;
    mutable std::future<std::optional<detail::Bitmap>> soon_;
    mutable bool decodedOnce_ = false;
};

namespace detail {

/// The picture files that have been read. Those that nothing holds are kept too, up to a budget.
class TextureCache {
public:
    [[nodiscard]] Texture load(std::string_view path, Folder folder);
    /// Starts reading those of the files that are not loaded on a helper thread. A `load` of one of them takes what
    /// was read, waiting for it if it must; what is not loaded is let go of with the last copy of the handle.
    [[nodiscard]] std::shared_ptr<const void> readSoon(const std::vector<std::string>& paths, Folder folder);
    void forget(std::string_view path, Folder folder);
    void dropUnused();
    [[nodiscard]] std::size_t memoryBytes() const;

private:
    using Key = std::pair<Folder, std::string>;
    struct Reading;

    [[nodiscard]] std::optional<std::string> readAhead(const Key& key);

    std::map<Key, Texture> textures_;
    std::size_t bytesSinceDrop_ = 0;
    /// Each file being read ahead, and where it stands in its batch.
    std::map<Key, std::pair<std::weak_ptr<Reading>, std::size_t>> reading_;
};

} // namespace detail
} // namespace torva
