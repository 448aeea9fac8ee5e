#include "platform/text/fonts.hpp"

#include "base/utf8.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <optional>
#include <span>

namespace torva::detail {

/// Starting fontconfig takes longer than all the rest of start-up, so the usual place of the file is tried first.
struct Family {
    const char* usualPath;
    int usualIndex;
    const char* pattern;
    double embolden = 0;
};

namespace {

constexpr const char* notoPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// The bold sans serif drawn a little heavier comes to the weight of the Japanese font: the same ink on a character.
constexpr double notoToJapaneseWeight = 0.02;
constexpr Family mplus{"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", 0, "M PLUS 2:extrabold:lang=ja"};
constexpr Family notoJapanese{notoPath, 0, "Noto Sans CJK JP:bold:lang=ja", notoToJapaneseWeight};
/// Traditional Chinese is drawn in the weight of the Japanese beside it. The Chinese black font is no more than medium,
/// half the ink of the Japanese, and draws kana small in its squares; made heavier it clogs, so it only stands in for
/// what the sans serif lacks.
constexpr Family notoChinese{notoPath, 3, "Noto Sans CJK TC:bold:lang=zh-tw", notoToJapaneseWeight};
constexpr Family cwtex{"/usr/share/fonts/truetype/cwtex/cwheib.ttf", 0, "cwTeXHeiBold:lang=zh-tw"};

constexpr std::array japanese{&mplus, &notoJapanese};
constexpr std::array chinese{&notoChinese, &cwtex};

/// The Japanese font also stands in for every name that is not known.
std::span<const Family* const> familiesOf(std::string_view font) {
    if (font.find("cwtex") == std::string_view::npos) return japanese;
    return chinese;
}

/// The installed font that comes nearest to the pattern.
std::optional<FontFile> nearestInstalled(const char* description) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    if (!config || !wanted) return std::nullopt;
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

std::optional<FontFile> locate(const Family& family) {
    std::error_code error;
    std::optional<FontFile> file = std::filesystem::exists(family.usualPath, error)
                                       ? FontFile{family.usualPath, family.usualIndex}
                                       : nearestInstalled(family.pattern);
    if (file) file->embolden = family.embolden;
    return file;
}

} // namespace

Face::Face(FontFile file) : file_(std::move(file)) {
    hb_blob_t* blob = hb_blob_create_from_file(file_.path.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file_.index));
    font_ = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Face::~Face() {
    hb_font_destroy(font_);
}

bool Face::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, character, &glyph) != 0;
}

std::vector<ShapedGlyph> Face::shape(std::u32string_view run) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()),
                        0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Without ligatures and kerning a text is as wide as its characters, which carets and typewriters rely on.
    constexpr std::array<hb_feature_t, 2> features{
        {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U}, {HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0U}}};
    hb_shape(font_, buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const double em = hb_face_get_upem(hb_font_get_face(font_));
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned at = 0; at < count; ++at)
        glyphs.push_back({infos[at].codepoint, infos[at].cluster, places[at].x_advance / em, places[at].x_offset / em,
                          -places[at].y_offset / em});
    return glyphs;
}

const Face* Fonts::faceFor(char32_t character, std::string_view font) {
    const Face* last = nullptr;
    for (const Family* family : familiesOf(font)) {
        const Face* face = open(*family);
        if (face && face->has(character)) return face;
        if (face) last = face;
    }
    return last;
}

bool Fonts::covers(std::string_view text, std::string_view font) {
    const std::u32string characters = utf8::decode(text);
    return std::all_of(characters.begin(), characters.end(), [&](char32_t character) {
        const Face* face = faceFor(character, font);
        return character < U' ' || (face && face->has(character));
    });
}

const Face* Fonts::open(const Family& family) {
    const auto [entry, isNew] = faces_.try_emplace(&family);
    if (isNew)
        if (std::optional<FontFile> file = locate(family)) entry->second = std::make_unique<Face>(std::move(*file));
    return entry->second.get();
}

} // namespace torva::detail
