#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;

namespace torva::detail {

struct FontFile {
    std::string path;
    int index = 0; ///< Within a collection.
    /// How much heavier its glyphs are drawn than the file has them, as a share of the font size.
    double embolden = 0;
};

/// One glyph of a shaped run; lengths are fractions of the font size.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::size_t character = 0; ///< The place in the run of the first character that it stands for.
    double advance = 0;
    double xOffset = 0;
    double yOffset = 0;
};

/// One font file, mapped into memory.
class Face {
public:
    explicit Face(FontFile file);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    [[nodiscard]] const FontFile& file() const { return file_; }
    [[nodiscard]] bool has(char32_t character) const;
    [[nodiscard]] std::vector<ShapedGlyph> shape(std::u32string_view run) const;

private:
    FontFile file_;
    hb_font_t* font_;
};

struct Family;

/// The game's fonts by name, each with its fallbacks. A file is opened when its first glyph is needed.
class Fonts {
public:
    /// The first of the font and its fallbacks that has the character, or else the one whose empty box stands for it.
    /// Null only on a machine without any font.
    [[nodiscard]] const Face* faceFor(char32_t character, std::string_view font);
    [[nodiscard]] bool covers(std::string_view text, std::string_view font);

private:
    const Face* open(const Family& family);

    std::map<const Family*, std::unique_ptr<Face>> faces_;
};

} // namespace torva::detail
