#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Texts counted as a reader sees them: a flag, a letter under its marks, an emoji of several joined, a line break of
/// two characters each counts as one, and none is ever cut in two. The client's text fields and the local server split
/// texts here alike, so that what a field lets a player type is what the server counts.
namespace torva::characters {

/// How many characters the UTF-8 text shows.
[[nodiscard]] int count(std::string_view text);

/// The text's first `most` characters, whole.
[[nodiscard]] std::string prefix(std::string_view text, int most);

/// Where each character of the UTF-16 text ends, in its code units, in order: the last is the text's length.
[[nodiscard]] std::vector<int> ends(std::u16string_view text);

/// Whether Unicode names a variation sequence of the base and the selector: a standardized variant (a form of a
/// mathematical sign, of a Mongolian letter, of an ideograph) or an emoji's text or emoji style. Ideographic variants
/// (U+E0100 and on) are registered apart from Unicode's data and are not among them.
[[nodiscard]] bool hasVariationSequence(char32_t base, char32_t selector);

/// The gap between characters that comes last before the code point `at`, or 0: where a caret steps back to, and
/// where deleting back from it ends.
[[nodiscard]] std::size_t gapBefore(std::u32string_view text, std::size_t at);

/// The gap between characters that comes first after the code point `at`, or the text's end.
[[nodiscard]] std::size_t gapAfter(std::u32string_view text, std::size_t at);

} // namespace torva::characters
