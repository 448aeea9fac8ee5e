#include "localserver/frame/written_text.hpp"

#include "base/utf8.hpp"

#include <algorithm>
#include <span>

namespace torva::server {
namespace {

/// How a character stands in a text that others read.
enum class Showing {
    Visible,
    /// Shows as empty space or not at all, harmless beside others: a text of these alone shows nothing.
    Blank,
    /// Changes how the text around it shows, hides itself or means nothing: never taken.
    Never,
};

struct Span {
    char32_t first;
    char32_t last;
};

constexpr Span neverShown[] = {
    {0x0000, 0x001F}, // controls; a field of several lines takes its line feeds
    {0x007F, 0x009F}, // delete and the second controls, the next line among them
    {0x00AD, 0x00AD}, // soft hyphen
    {0x061C, 0x061C}, // Arabic letter mark
    {0x180E, 0x180E}, // Mongolian vowel separator
    {0x200B, 0x200F}, // zero-width space, non-joiner and joiner; the direction marks
    {0x2028, 0x202E}, // line and paragraph separators; embeddings and overrides of direction
    {0x2060, 0x206F}, // word joiner, invisible operators, isolates of direction, deprecated formatting
    {0xFDD0, 0xFDEF}, // noncharacters
    {0xFEFF, 0xFEFF}, // zero-width no-break space
    {0xFFF9, 0xFFFB}, // interlinear annotation, which hides what it annotates
    // The door mends broken bytes into the replacement mark: a text that holds one was not whole.
    {0xFFFD, 0xFFFD},
    {0x1BCA0, 0x1BCA3}, // shorthand formatting
    {0x1D173, 0x1D17A}, // musical formatting
    {0xE0000, 0xE007F}, // tags
};

constexpr Span blanks[] = {
    {0x0020, 0x0020},   // space
    {0x00A0, 0x00A0},   // no-break space
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x115F, 0x1160},   // Hangul fillers
    {0x1680, 0x1680},   // ogham space
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180D},   // Mongolian variation selectors
    {0x180F, 0x180F},   // Mongolian variation selector
    {0x2000, 0x200A},   // spaces of every width
    {0x202F, 0x202F},   // narrow no-break space
    {0x205F, 0x205F},   // mathematical space
    {0x2800, 0x2800},   // braille blank
    {0x3000, 0x3000},   // ideographic space
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xE0100, 0xE01EF}, // variation selectors
};

bool within(char32_t character, std::span<const Span> spans) {
    return std::ranges::any_of(spans, [&](Span span) { return character >= span.first && character <= span.last; });
}

/// Every plane ends in two noncharacters.
bool isNoncharacter(char32_t character) {
    return (character & 0xFFFE) == 0xFFFE;
}

Showing showingOf(char32_t character) {
    if (within(character, neverShown) || isNoncharacter(character)) return Showing::Never;
    if (within(character, blanks)) return Showing::Blank;
    return Showing::Visible;
}

} // namespace

Refused checkWrittenText(std::string_view text, const WrittenField& field) {
    if (!utf8::isValid(text)) return Refusal{std::string(unshowableText)};
    if (text.empty()) return field.required ? Refused(Refusal{std::string(field.blank)}) : std::nullopt;
    const std::u32string characters = utf8::decode(text);
    int length = 0;
    int lines = 1;
    bool visible = false;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        char32_t character = characters[at];
        // A line break sent as a carriage return and a line feed is one line feed.
        if (character == U'\r' && at + 1 < characters.size() && characters[at + 1] == U'\n')
            character = characters[++at];
        ++length;
        if (character == U'\n' && field.mostLines > 1) {
            ++lines;
            continue;
        }
        const Showing showing = showingOf(character);
        if (showing == Showing::Never) return Refusal{std::string(unshowableText)};
        visible = visible || showing == Showing::Visible;
    }
    if (length > field.longest || lines > field.mostLines) return Refusal{std::string(field.tooLong)};
    if (!visible) return Refusal{std::string(field.blank)};
    return std::nullopt;
}

} // namespace torva::server
