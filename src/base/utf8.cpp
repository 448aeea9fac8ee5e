/*
 * Converts between UTF-8 and code points and offers measuring and cutting by code point on top of
 * that. One strict reader of a single character decides what is valid, for decoding and checking
 * alike. Bad input never fails: it turns into replacement marks, so a decoded and encoded text can
 * differ from its source in bytes and length.
 */
#include "base/utf8.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace torva::utf8 {
namespace {

struct Character {
    char32_t code;
    std::size_t bytes;
};

/// By the length of a sequence, the least code that needs it.
constexpr std::array<char32_t, 5> leastCode{0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The text must not be empty, as the first byte is read unchecked.
std::optional<Character> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Character{lead, 1};
    if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;
    const std::size_t bytes = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < bytes) return std::nullopt;
    // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82 AC starts
    // with 2, grows to 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Catches what the lead alone did not: overlong forms such as C0 80, surrogates, and codes
    // above 0x10FFFF.
    if (code < leastCode[bytes] || !isScalar(code)) return std::nullopt;
    return Character{code, bytes};
}

void append(std::string& text, char32_t code) {
    if (code < leastCode[2]) return text.push_back(static_cast<char>(code));
    const int bytes = code < leastCode[3] ? 2 : code < leastCode[4] ? 3 : 4;
    // The low byte of the shifted 0xF00 is the lead's marker: C0, E0 or F0 for 2, 3 or 4 bytes.
    // U+20AC has 2 as its top bits, which makes E2.
    text.push_back(static_cast<char>(0xF00 >> bytes | code >> 6 * (bytes - 1)));
    for (int shift = 6 * (bytes - 2); shift >= 0; shift -= 6)
        text.push_back(static_cast<char>(0x80 | (code >> shift & 0x3F)));
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        // A bad sequence costs one byte only, and reading resumes at the next: a lone E2 82 gives
        // two marks.
        const Character character = firstCharacter(text).value_or(Character{replacementMark, 1});
        codes.push_back(character.code);
        text.remove_prefix(character.bytes);
    }
    return codes;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters)
        append(text, isScalar(code) ? code : replacementMark);
    return text;
}

bool isValid(std::string_view text) {
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        if (!character) return false;
        text.remove_prefix(character->bytes);
    }
    return true;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> pieces;
    for (const char32_t code : decode(text))
        append(pieces.emplace_back(), code);
    return pieces;
}

std::string slice(std::string_view text, int skip, int count) {
    const std::u32string codes = decode(text);
    // Negative numbers are raised to 0 before they become unsigned, where they would turn huge;
    // `substr` throws for a start beyond the end.
    const auto first = std::min<std::size_t>(std::max(skip, 0), codes.size());
    return encode(std::u32string_view(codes).substr(first, std::max(count, 0)));
}

std::string prefix(std::string_view text, int count) {
    return slice(text, 0, count);
}

} // namespace torva::utf8
