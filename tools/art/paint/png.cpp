/*
 * Packs 32 bit ARGB pixels with premultiplied alpha into a PNG held in a string. Rows are
 * converted and filtered, compressed with zlib in one go and wrapped in chunks.
 */
#include "tools/art/paint/png.hpp"

#include <array>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace torva::art {
namespace {

using namespace std::string_view_literals;
using Pixel = std::array<Bytef, 4>;

// Keeps the low 32 bits, highest byte first: 640 becomes 0, 0, 2, 128.
std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    // The length counts the data alone, while the checksum also covers the type.
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

Pixel straightRgba(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = argb >> shift & 255;
        // Divides alpha back out, rounding to nearest: 64 at alpha 128 becomes 128. Alpha 0 is
        // left out to avoid dividing by zero. Channels must not exceed alpha.
        return static_cast<Bytef>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<Bytef>(alpha)};
}

/// Every row as its difference from the one above.
std::vector<Bytef> filteredRows(const std::uint32_t* pixels, std::size_t width, std::size_t height) {
    constexpr Bytef upFilter = 2;
    std::vector<Bytef> rows((width * 4 + 1) * height);
    // Starts as zeros, so the first row is stored unchanged.
    std::vector<Pixel> above(width);
    Bytef* out = rows.data();
    for (std::size_t y = 0; y < height; ++y) {
        *out++ = upFilter;
        for (Pixel& previous : above) {
            const Pixel pixel = straightRgba(*pixels++);
            // Differences wrap modulo 256, as PNG expects: 5 after 10 is stored as 251.
            for (std::size_t channel = 0; channel < pixel.size(); ++channel)
                *out++ = pixel[channel] - previous[channel];
            previous = pixel;
        }
    }
    return rows;
}

} // namespace

std::optional<std::string> encodePng(const std::uint32_t* pixels, int width, int height) {
    const auto rows = filteredRows(pixels, width, height);
    // An upper bound at first; compress2 replaces it with the real length.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
    packed.resize(size);
    // The sv suffix keeps the zero bytes, which a plain C string would lose.
    constexpr auto eightBitRgba = "\x08\x06\0\0\0"sv;
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", (bigEndian(width) + bigEndian(height)).append(eightBitRgba)) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

} // namespace torva::art
