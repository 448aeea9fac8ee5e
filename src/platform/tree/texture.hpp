#pragma once

#include "platform/tree/bitmap.hpp"
#include "platform/tree/display_list.hpp"

#include <cstdint>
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
    /// next `decode` then takes that result. `order` tells the cache when it was asked for.
    void decodeSoon(std::uint64_t order = 0);
    [[nodiscard]] bool decodingSoon() const { return soon_.valid(); }
    /// Lets go of what `decodeSoon` decoded and nobody took, if it was asked for at `order` or before; waits for it if
    /// it is still being decoded.
    void forgetDecodedSoon(std::uint64_t order);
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
    std::uint64_t soonOrder_ = 0;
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
    void decodeSoon(const Texture& texture);
    /// Marks the pictures asked to be decoded so far as asked for by what has ended, as a scene does.
    void endDecodesSoFar() { endedDecodes_ = decodes_; }
    /// Lets go of the bitmaps decoded ahead, for what has ended, of pictures that nobody but this cache holds any
    /// more, as a clip leaves its next frame when it goes before showing it; such a picture is decoded again if it is
    /// shown after all. What a new scene asked for meanwhile is kept for it.
    void forgetUnheldDecodes();
    [[nodiscard]] std::size_t memoryBytes() const;

private:
    using Key = std::pair<Folder, std::string>;
    struct Reading;

    [[nodiscard]] std::optional<std::string> readAhead(const Key& key);

    std::map<Key, Texture> textures_;
    std::size_t bytesSinceDrop_ = 0;
    /// Each file being read ahead, and where it stands in its batch.
    std::map<Key, std::pair<std::weak_ptr<Reading>, std::size_t>> reading_;
    std::uint64_t decodes_ = 0;
    std::uint64_t endedDecodes_ = 0;
};

} // namespace detail
} // namespace torva
