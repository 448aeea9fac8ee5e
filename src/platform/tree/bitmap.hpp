#pragma once

#include "base/geometry.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::detail {

/// Pixels in memory: red, green, blue and alpha, premultiplied, from the top row down.
struct Bitmap {
    static constexpr int channels = 4;
    /// Larger pictures are refused, since a few bytes of header can ask for any amount of memory.
    static constexpr int largestSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height);

    [[nodiscard]] std::uint8_t* at(int x, int y) { return bytes.data() + (y * width + x) * channels; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return bytes.data() + (y * width + x) * channels; }
    [[nodiscard]] bool isOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    /// Whether every pixel is opaque, where the decoder, which sees each of them anyway, has told it; otherwise
    /// `isOpaque` looks. Whoever changes the bytes of a decoded bitmap resets it, and `inked`.
    std::optional<bool> opaque;
    /// Where the decoder has told it, the share of the picture, from 0 to 1 each way, beyond which every pixel is
    /// clear, all four bytes 0, and so is every pixel that filtering mixes with them: a pixel's margin is kept around
    /// those that are not.
    std::optional<Bounds> inked;
};

enum class ImageFormat { Png, Jpeg };

/// For a PNG this reads only the header.
[[nodiscard]] std::optional<Size> sizeOfImage(std::string_view file);
[[nodiscard]] std::optional<Bitmap> decodeImage(std::string_view file);
/// Each as `decodeImage` gives it, several at a time on threads of their own.
[[nodiscard]] std::vector<std::optional<Bitmap>> decodeImages(const std::vector<std::string_view>& files);
/// Loads the decoders' libraries, which is not safe on several threads at once: call it on the main thread before
/// `decodeImage` runs on another.
void prepareDecoders();
[[nodiscard]] std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format);

} // namespace torva::detail
