/*
 * Rasterises glyphs with FreeType, puts them in the atlas and remembers where each one went. A
 * remembered picture holds only while the atlas keeps its edition. Faces are opened at first use
 * and stay open as long as the store. Blanks and failures give an empty picture, which is
 * remembered too.
 */
#include "platform/render/glyph_store.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace torva::detail {
namespace {

constexpr double largestExactSize = 48;
constexpr double largestSize = 256;
constexpr double stepsPerDoubling = 8;

/// Lays white over the bitmap as far as the glyph covers it.
void stamp(Bitmap& bitmap, const FT_Bitmap& glyph, int left, int top) {
    for (int y = 0; y < static_cast<int>(glyph.rows); ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width.
        const unsigned char* cover = glyph.buffer + y * glyph.pitch;
        std::uint8_t* pixel = bitmap.at(left, top + y);
        // Covers only part of what is still missing to 255, so overlapping copies cannot overflow:
        // 128 over 128 gives 191. All channels get the same level, which is premultiplied white.
        for (unsigned x = 0; x < glyph.width; ++x, pixel += Bitmap::channels)
            std::memset(pixel, *pixel + (255 - *pixel) * cover[x] / 255, Bitmap::channels);
    }
}

} // namespace

GlyphStore::GlyphStore(Atlas& atlas) : atlas_(atlas) {
    FT_Init_FreeType(&library_);
}

GlyphStore::~GlyphStore() {
    // This also closes every face opened from the library.
    FT_Done_FreeType(library_);
}

double GlyphStore::nearestSize(double pixelSize) {
    // Steps of half a pixel, never below 2: 13.3 becomes 13.5.
    if (pixelSize <= largestExactSize) return std::max(std::round(pixelSize * 2) / 2, 2.0);
    // Rounded up to the next eighth of a doubling, so 50 becomes about 53.8 and glyphs are shrunk
    // rather than stretched, until the largest size is reached.
    return std::min(largestSize, std::exp2(std::ceil(std::log2(pixelSize) * stepsPerDoubling) / stepsPerDoubling));
}

GlyphStore::Picture GlyphStore::pictureOf(const Key& key) {
    if (edition_ == atlas_.edition())
        if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    const Picture picture = rasterise(key);
    // Adding to the atlas may itself change the edition, which makes the older patches stale. The
    // new picture is stored only after the clearing, so it survives.
    if (std::exchange(edition_, atlas_.edition()) != atlas_.edition()) pictures_.clear();
    return pictures_[key] = picture;
}

std::size_t GlyphStore::Hash::operator()(const Key& key) const {
    const auto size = static_cast<std::size_t>(key.pixelSize * 2);
    return std::hash<const Face*>()(key.face) ^ key.glyph ^ (size << 16) ^
           (static_cast<std::size_t>(key.outline) << 26);
}

GlyphStore::Picture GlyphStore::rasterise(const Key& key) {
    const FT_Face face = open(*key.face);
    // The size is in 64ths of a point, and at 72 dots per inch a point is a pixel: 13.5 becomes
    // 864.
    if (!face || FT_Set_Char_Size(face, 0, floorToInt(key.pixelSize * 64), 72, 72) != 0 ||
        FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Strokes grow on both sides alike, so the glyph keeps its place and its advance.
    if (const double embolden = key.face->file().embolden;
        embolden > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        const auto strength = static_cast<FT_Pos>(std::lround(embolden * key.pixelSize * 64));
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& glyph = face->glyph->bitmap;
    // Room for the shifted copies, and one clear pixel beyond them so that linear filtering fades
    // at the border.
    const int margin = key.outline + 1;
    Bitmap bitmap(static_cast<int>(glyph.width) + 2 * margin, static_cast<int>(glyph.rows) + 2 * margin);
    const Size size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    if (glyph.width == 0 || !Atlas::suits(size)) return {};

    if (key.outline == 0) {
        stamp(bitmap, glyph, margin, margin);
    } else {
        for (const int x : {-key.outline, key.outline})
            for (const int y : {-key.outline, key.outline})
                stamp(bitmap, glyph, margin + x, margin + y);
    }
    const double left = face->glyph->bitmap_left - margin;
    // FreeType measures `bitmap_top` upwards from the baseline, while the box counts downwards: 10
    // with a margin of 1 gives -11.
    const double top = -face->glyph->bitmap_top - margin;
    return {atlas_.add(bitmap).patch, {left, top, left + size.width, top + size.height}};
}

FT_Face GlyphStore::open(const Face& face) {
    const auto [entry, isNew] = faces_.try_emplace(&face);
    // A file is tried only once, since the entry stays even when opening fails; `rasterise`
    // answers a null face with an empty picture.
    if (isNew) FT_New_Face(library_, face.file().path.c_str(), face.file().index, &entry->second);
    return entry->second;
}

} // namespace torva::detail
