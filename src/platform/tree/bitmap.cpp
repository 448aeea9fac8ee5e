/*
 * Turns PNG and JPEG bytes into premultiplied RGBA bitmaps, and bitmaps back into files. Both
 * decoding and measuring go through `load`, which accepts a file by its first bytes and refuses
 * sides out of range. While decoding copies the pixels it also works out the bitmap's opacity and
 * inked share, so that later readers need not scan for them. The batch decoder runs the same
 * single decode on several threads, which share a counter and write to separate slots.
 */
#include "platform/tree/bitmap.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace torva::detail {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The length is given because the text holds zero bytes, at the first of which a plain literal
// would end. The 16 bytes are the signature, the length of the first chunk and its type, so the
// width follows at offset 16 and the height at 20.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view pngEnd = "IEND";
constexpr std::string_view jpegStart = "\xff\xd8\xff";
constexpr int jpegQuality = 92;

bool isSound(Size size) {
    return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= Bitmap::largestSide;
}

std::optional<Size> pngSize(std::string_view file) {
    if (!file.starts_with(pngStart) || file.size() < pngStart.size() + 8) return std::nullopt;
    // A PNG cut off before its closing chunk is refused here, before anything is decoded.
    if (file.rfind(pngEnd) == std::string_view::npos) return std::nullopt;
    // Reads four bytes, the highest first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258. A double holds all
    // 32-bit values exactly, so a huge side reaches `isSound` without overflowing.
    const auto number = [file](std::size_t offset) {
        double value = 0;
        for (const char byte : file.substr(offset, 4))
            value = value * 256 + static_cast<unsigned char>(byte);
        return value;
    };
    const Size size{number(pngStart.size()), number(pngStart.size() + 4)};
    return isSound(size) ? std::optional(size) : std::nullopt;
}

Size sizeOf(const SDL_Surface& surface) {
    return {static_cast<double>(surface.w), static_cast<double>(surface.h)};
}

// Null for a file of another kind, one that fails to decode, or one with a side out of range. A
// PNG is measured before it is decoded, a JPEG afterwards.
Surface load(std::string_view file) {
    if (!pngSize(file) && !file.starts_with(jpegStart)) return nullptr;
    // The stream reads straight from the caller's bytes, and SDL_TRUE has the loader close it.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    return surface && isSound(sizeOf(*surface)) ? std::move(surface) : nullptr;
}

// Undoes the premultiplication, for PNG, which stores straight colours. Truncation both ways can
// lose a step: 128 at alpha 128 was stored as 64, and comes back as 64 * 255 / 128 = 127.
void straightenAlpha(Bitmap& bitmap) {
    for (std::uint8_t *pixel = bitmap.at(0, 0), *end = bitmap.at(0, bitmap.height); pixel != end;
         pixel += Bitmap::channels) {
        // Alpha 0 would divide by zero, and alpha 255 changes nothing.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
    }
}

/// See `Bitmap::inked`. Only the rows and columns at the edges are looked at, up to the first pixel that is not clear.
Bounds inkedShare(const Bitmap& bitmap) {
    const auto clear = [&](int x, int y) { return bitmap.at(x, y)[3] == 0; };
    const auto clearRow = [&](int y) {
        for (int x = 0; x < bitmap.width; ++x)
            if (!clear(x, y)) return false;
        return true;
    };
    int top = 0;
    int bottom = bitmap.height;
    while (top < bottom && clearRow(top))
        ++top;
    while (bottom > top && clearRow(bottom - 1))
        --bottom;
    // Every row was clear, so there are no edges to look for.
    if (top == bottom) return {};
    // These start at the opposite sides, so that the first row with ink sets both. After that a
    // row is searched only outside the columns already found, and can only widen them.
    int left = bitmap.width;
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        int x = 0;
        while (x < left && clear(x, y))
            ++x;
        left = x;
        for (x = bitmap.width; x > right && clear(x - 1, y);)
            --x;
        right = x;
    }
    const double width = bitmap.width;
    const double height = bitmap.height;
    // Adds the margin of one pixel, held within the picture. With ink in columns 3 to 5 of 10,
    // `left` is 3 and `right`, which is exclusive, is 6, giving 0.2 to 0.7.
    return {std::max(left - 1, 0) / width, std::max(top - 1, 0) / height, std::min(right + 1, bitmap.width) / width,
            std::min(bottom + 1, bitmap.height) / height};
}

} // namespace

// The bytes start at 0, which is clear. The product is worked out as an int before the cast: at
// the largest side it is 8192 * 8192 * 4 = 268435456, which fits.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width * height * channels)) {}

bool Bitmap::isOpaque() const {
    // A scan's result is not stored, so a bitmap without the decoder's answer is scanned at each
    // call.
    if (opaque) return *opaque;
    for (const std::uint8_t *pixel = at(0, 0), *end = at(0, height); pixel != end; pixel += channels)
        if (pixel[3] != 255) return false;
    return true;
}

std::optional<Size> sizeOfImage(std::string_view file) {
    // A refused PNG fails the same check again in `load`, so only a JPEG is decoded to be
    // measured.
    if (const std::optional<Size> size = pngSize(file)) return size;
    const Surface surface = load(file);
    return surface ? std::optional(sizeOf(*surface)) : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view file) {
    // A PNG with alpha mostly loads in the bitmap's own byte order already; it is then premultiplied in one pass.
    const Surface loaded = load(file);
    if (!loaded) return std::nullopt;
    Surface converted;
    // RGBA32 names the order of the bytes in memory, whatever the processor's byte order, so the
    // loop below can index channels directly.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return std::nullopt;
    }
    const SDL_Surface& straight = converted ? *converted : *loaded;

    Bitmap bitmap(straight.w, straight.h);
    // Stays 255 only if every alpha is 255, since any other value clears a bit: 255 & 254 is 254.
    unsigned everyAlpha = 255;
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the pitch, which may be larger than the width times four.
        const auto* from = static_cast<const std::uint8_t*>(straight.pixels) + std::ptrdiff_t{y} * straight.pitch;
        std::uint8_t* to = bitmap.at(0, y);
        for (int x = 0; x < bitmap.width; ++x, from += Bitmap::channels, to += Bitmap::channels) {
            // Truncated, as SDL_PremultiplyAlpha does, so that every picture stays as it was.
            const unsigned alpha = from[3];
            // 200 at alpha 128 becomes 25600 / 255, cut to 100. Alpha 0 makes the colours 0 too,
            // as `inked` promises of clear pixels.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>(from[channel] * alpha / 255);
            to[3] = from[3];
            everyAlpha &= alpha;
        }
    }
    bitmap.opaque = everyAlpha == 255;
    bitmap.inked = *bitmap.opaque ? Bounds{0, 0, 1, 1} : inkedShare(bitmap);
    return bitmap;
}

void prepareDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::vector<std::optional<Bitmap>> decodeImages(const std::vector<std::string_view>& files) {
    std::vector<std::optional<Bitmap>> bitmaps(files.size());
    // Must come before the first helper starts, as the helpers decode at once.
    prepareDecoders();
    // Each index is handed to exactly one thread, so no two write to the same slot. A refused
    // picture leaves its slot empty, and the order of the files is kept.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < files.size();)
            bitmaps[index] = decodeImage(files[index]);
    };
    // A helper on each processor but the caller's, which decodes as well; never more threads than pictures.
    std::vector<std::jthread> helpers;
    // With 8 processors and 3 pictures this is min(7, 2) = 2 helpers. An unknown processor count
    // is reported as 0, and both it and an empty list would wrap round when 1 is taken away.
    const unsigned helperCount = files.empty() ? 0
                                               : std::min(std::max(1U, std::thread::hardware_concurrency()) - 1,
                                                          static_cast<unsigned>(files.size()) - 1);
    for (unsigned helper = 0; helper < helperCount; ++helper)
        helpers.emplace_back(work);
    work();
    return bitmaps;
}

std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format) {
    // A JPEG has no alpha, and premultiplied colours are the picture over black.
    if (format == ImageFormat::Png) straightenAlpha(bitmap);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. It is this
    // function's own copy, so straightening it leaves the caller's alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * Bitmap::channels, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;

    std::string file;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    // Moves nothing: the file is built purely by appending.
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // SDL_FALSE leaves the sink open, as it lives on the stack and has no close function.
    const int status = format == ImageFormat::Png ? IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE)
                                                  : IMG_SaveJPG_RW(surface.get(), &sink, SDL_FALSE, jpegQuality);
    return status == 0 ? std::optional(std::move(file)) : std::nullopt;
}

} // namespace torva::detail
