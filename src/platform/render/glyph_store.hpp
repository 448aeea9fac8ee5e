#pragma once

#include "platform/render/atlas.hpp"
#include "platform/text/fonts.hpp"

#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace torva::detail {

/// Glyphs rasterised for the size that they have in real pixels, kept in the atlas.
class GlyphStore {
public:
    struct Key {
        const Face* face = nullptr;
        std::uint32_t glyph = 0;
        double pixelSize = 0;
        int outline = 0; ///< When not 0, the picture is of four copies that many pixels away on the diagonals.

        bool operator==(const Key&) const = default;
    };
    struct Picture {
        Patch patch;
        Bounds box; ///< In pixels from the glyph's origin; empty for a blank.
    };

    explicit GlyphStore(Atlas& atlas);
    ~GlyphStore();
    GlyphStore(const GlyphStore&) = delete;
    GlyphStore& operator=(const GlyphStore&) = delete;

    /// The size to rasterise at. Sizes come in steps, so that a text that grows does not fill the atlas.
    [[nodiscard]] static double nearestSize(double pixelSize);
    [[nodiscard]] Picture pictureOf(const Key& key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    [[nodiscard]] Picture rasterise(const Key& key);
    [[nodiscard]] FT_FaceRec_* open(const Face& face);

    Atlas& atlas_;
    FT_LibraryRec_* library_ = nullptr;
    std::map<const Face*, FT_FaceRec_*> faces_;
    std::unordered_map<Key, Picture, Hash> pictures_;
    int edition_ = 0;
};

} // namespace torva::detail
