#pragma once

#include "characters/characters.hpp"

#include <string>
#include <string_view>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <vector>

/// What the checks of written texts and of names both ask of a character or a text, in ICU's terms.
namespace torva::server::unicode_text {

inline constexpr UChar32 softHyphen = 0x00AD;
inline constexpr UChar32 emojiStyle = 0xFE0F;
inline constexpr UChar32 cancelTag = 0xE007F;

[[nodiscard]] inline bool isMark(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

[[nodiscard]] inline bool has(UChar32 character, UProperty property) {
    return u_hasBinaryProperty(character, property) != 0;
}

/// A tag character, the cancel tag among them.
[[nodiscard]] inline bool isTag(UChar32 character) {
    return character >= 0xE0020 && character <= cancelTag;
}

[[nodiscard]] inline icu::UnicodeString normalized(const icu::Normalizer2& form, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    return form.normalize(text, status);
}

[[nodiscard]] inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Where each character that a reader sees as one ends, as the client's text fields cut them.
[[nodiscard]] inline std::vector<int> clusterEnds(const icu::UnicodeString& text) {
    return characters::ends(std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
}

} // namespace torva::server::unicode_text
