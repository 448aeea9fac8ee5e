/*
 * Finds the borders between characters as readers see them, and counts, shortens and steps through
 * texts by them. The borders come from ICU in UTF-16 units; for UTF-32 texts they are recounted in
 * code points. The resulting lists rise strictly, which the binary searches for the caret's
 * neighbours depend on.
 */
#include "characters/characters.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace torva::characters {
namespace {

/// Where each character ends, in units of the text's UTF-16 form: ICU's extended grapheme clusters.
std::vector<int> endsOf(const icu::UnicodeString& text) {
    std::vector<int> ends;
    UErrorCode status = U_ZERO_ERROR;
    // The root locale keeps the borders independent of the device's language.
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without ICU's rules, each code point counts as a character; stepping by `moveIndex32` still
    // keeps surrogate pairs together.
    if (U_FAILURE(status)) {
        for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1))
            ends.push_back(text.moveIndex32(at, 1));
        return ends;
    }
    clusters->setText(text);
    for (int end = clusters->next(); end != icu::BreakIterator::DONE; end = clusters->next())
        ends.push_back(end);
    return ends;
}

/// The gaps between the characters of the text, as counts of its code points, from 0 to its length.
std::vector<std::size_t> gapsOf(std::u32string_view text) {
    const icu::UnicodeString wide =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
    std::vector<std::size_t> gaps{0};
    int unit = 0;
    for (const int end : endsOf(wide)) {
        // A flag takes 4 units but 2 code points, so a flag followed by "a" has the gaps 0, 2 and
        // 3.
        gaps.push_back(gaps.back() + static_cast<std::size_t>(wide.countChar32(unit, end - unit)));
        unit = end;
    }
    return gaps;
}

} // namespace

int count(std::string_view text) {
    return static_cast<int>(endsOf(icu::UnicodeString::fromUTF8(text)).size());
}

std::vector<int> ends(std::u16string_view text) {
    // A read-only alias: the text is not copied.
    const icu::UnicodeString wide(false, text.data(), static_cast<int32_t>(text.size()));
    return endsOf(wide);
}

std::string prefix(std::string_view text, int most) {
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
    const std::vector<int> ends = endsOf(wide);
    // A text that is short enough is returned byte for byte, without the way through UTF-16.
    if (most >= static_cast<int>(ends.size())) return std::string(text);
    std::string kept;
    // The end of character number `most` is where the kept part stops. Zero or less keeps nothing.
    if (most > 0) wide.tempSubString(0, ends[static_cast<size_t>(most) - 1]).toUTF8String(kept);
    return kept;
}

std::size_t gapBefore(std::u32string_view text, std::size_t at) {
    const std::vector<std::size_t> gaps = gapsOf(text);
    // The first gap not below `at`; the one before it lies strictly before the caret. With gaps 0,
    // 2 and 3, both 1 and 2 step back to 0.
    const auto after = std::ranges::lower_bound(gaps, at);
    return after == gaps.begin() ? 0 : *std::prev(after);
}

std::size_t gapAfter(std::u32string_view text, std::size_t at) {
    const std::vector<std::size_t> gaps = gapsOf(text);
    // Strictly after `at`: with the same gaps, both 0 and 1 lead to 2, and 3 stays at the text's
    // end.
    const auto after = std::ranges::upper_bound(gaps, at);
    return after == gaps.end() ? text.size() : *after;
}

} // namespace torva::characters
