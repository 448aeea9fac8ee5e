#include "localserver/frame/written_text.hpp"

#include "base/utf8.hpp"
#include "localserver/frame/unicode_text.hpp"
#include "localserver/frame/written_name.hpp"

#include <algorithm>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <vector>

namespace torva::server {
namespace {

using namespace unicode_text;

/// More marks than this on one character climb out of its line into the lines about it.
constexpr int mostMarksOnACharacter = 4;

/// The braille pattern of no dots draws nothing, yet Unicode counts it a symbol and no space.
constexpr UChar32 brailleBlank = 0x2800;

constexpr UChar32 zeroWidthNonJoiner = 0x200C;
constexpr UChar32 zeroWidthJoiner = 0x200D;
constexpr UChar32 blackFlag = 0x1F3F4;

/// The most code points that one character, as a reader sees it, holds in real text. Of Unicode's recommended emoji
/// (the RGI sets of Unicode 15, which ICU 72 holds), a kiss or a couple of two skin tones holds most, ten:
/// 👩🏻‍❤️‍💋‍👨🏼. A flag of a region's part holds seven. Of the scripts that put most into one
/// character, Sanskrit in Devanagari holds ten (र्त्स्न्ये, of कार्त्स्न्येन, "wholly"), Tibetan five (ཀྵྨཱི, of ལཀྵྨཱི), Burmese five
/// (ညှို့) and old Korean four (ᄆᆞᆯ〮, jamo under a tone mark). So a character holds at most 40 bytes of UTF-8, and a
/// field of n characters 40 n.
constexpr int mostCodePointsOfACharacter = 10;
/// Nor does real text write one code point on one character more often than this: a vowel sign, a sound mark, a
/// jamo or a mark repeated past it only piles up.
constexpr int mostRepeatsOnACharacter = 4;

enum class Showing {
    Visible,
    /// Shows as empty space or not at all, harmless beside others: a text of these alone shows nothing.
    Blank,
    /// Changes how the text around it shows, hides itself or means nothing: never taken.
    Never,
};

bool isLetter(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_L_MASK) != 0;
}

/// The characters of a text with their neighbours, where the text's edges read as no character at all.
class Around {
public:
    explicit Around(const icu::UnicodeString& text) : text_(text) {}

    [[nodiscard]] UChar32 at(int index) const {
        return index < 0 || index >= text_.length() ? U_SENTINEL : text_.char32At(index);
    }
    [[nodiscard]] int before(int index) const { return index <= 0 ? -1 : text_.moveIndex32(index, -1); }
    [[nodiscard]] int after(int index) const {
        return index >= text_.length() ? text_.length() : text_.moveIndex32(index, 1);
    }

private:
    const icu::UnicodeString& text_;
};

bool isFlagCodeTag(UChar32 character) {
    return (character >= 0xE0030 && character <= 0xE0039) || (character >= 0xE0061 && character <= 0xE007A);
}

/// Whether the tag at `index` belongs to a flag of a region's part that Unicode recommends (England, Scotland,
/// Wales): the black flag, the region's code in tag letters, the cancel tag. A flag of a made-up code draws as the
/// black flag alone, with the code hidden behind it.
bool isInFlag(const Around& text, int index) {
    int first = index;
    while (isTag(text.at(text.before(first))) && text.at(text.before(first)) != cancelTag)
        first = text.before(first);
    const int flag = text.before(first);
    if (text.at(flag) != blackFlag) return false;
    int at = first;
    while (isFlagCodeTag(text.at(at)))
        at = text.after(at);
    if (text.at(at) != cancelTag || at < index) return false;
    icu::UnicodeString sequence;
    for (int part = flag; part <= at; part = text.after(part))
        sequence.append(text.at(part));
    return u_stringHasBinaryProperty(sequence.getBuffer(), sequence.length(), UCHAR_RGI_EMOJI_TAG_SEQUENCE) != 0;
}

/// An emoji, bare, in emoji style or with a skin tone, may be joined to the next by a zero-width joiner.
bool endsAnEmoji(const Around& text, int index) {
    const UChar32 last = text.at(index);
    if (has(last, UCHAR_EMOJI_MODIFIER) || has(last, UCHAR_EXTENDED_PICTOGRAPHIC)) return true;
    return last == emojiStyle && has(text.at(text.before(index)), UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// The virama (or the marks that follow it) that a joiner at `index` comes after, and before it a letter.
bool followsAVirama(const Around& text, int index) {
    int at = text.before(index);
    while (at >= 0 && u_getCombiningClass(text.at(at)) != 0 && u_getCombiningClass(text.at(at)) != 9)
        at = text.before(at);
    if (at < 0 || u_getCombiningClass(text.at(at)) != 9) return false;
    do
        at = text.before(at);
    while (at >= 0 && isMark(text.at(at)));
    return at >= 0 && isLetter(text.at(at));
}

int joiningTypeOf(UChar32 character) {
    return u_getIntPropertyValue(character, UCHAR_JOINING_TYPE);
}

/// A non-joiner keeps apart two letters that would otherwise join: one that joins on its left and, after it, one
/// that joins on its right, the marks between them looked through.
bool keepsJoiningLettersApart(const Around& text, int index) {
    int at = text.before(index);
    while (joiningTypeOf(text.at(at)) == U_JT_TRANSPARENT)
        at = text.before(at);
    const int left = joiningTypeOf(text.at(at));
    at = text.after(index);
    while (joiningTypeOf(text.at(at)) == U_JT_TRANSPARENT)
        at = text.after(at);
    const int right = joiningTypeOf(text.at(at));
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

/// The joiners are taken where they shape what stands about them: inside an emoji of several, after a virama
/// before a letter (a half form, a conjunct shown apart), and the non-joiner between letters that would join.
bool joinerHasAUse(const Around& text, int index) {
    const UChar32 joiner = text.at(index);
    const UChar32 next = text.at(text.after(index));
    if (joiner == zeroWidthJoiner && endsAnEmoji(text, text.before(index)) && has(next, UCHAR_EXTENDED_PICTOGRAPHIC))
        return true;
    if (isLetter(next) && followsAVirama(text, index)) return true;
    return joiner == zeroWidthNonJoiner && keepsJoiningLettersApart(text, index);
}

/// A variation selector chooses a form of the one character before it, where Unicode names that form: the emoji or
/// text style of an emoji, a standardized variant (of a sign, a Mongolian letter, an ideograph), or the variant of an
/// ideograph that the registry of ideographic variants names, which Unicode's data leaves out and which any ideograph
/// may have. After any other character it draws nothing and carries what the eye cannot read.
bool selectsAVariant(const Around& text, int index) {
    const UChar32 selector = text.at(index);
    const UChar32 base = text.at(text.before(index));
    if (base == U_SENTINEL) return false;
    if (selector >= 0xE0100) return has(base, UCHAR_IDEOGRAPHIC);
    return characters::hasVariationSequence(static_cast<char32_t>(base), static_cast<char32_t>(selector));
}

Showing showingAt(const Around& text, int index) {
    const UChar32 character = text.at(index);
    switch (u_charType(character)) {
    case U_FORMAT_CHAR:
        if ((character == zeroWidthJoiner || character == zeroWidthNonJoiner) && joinerHasAUse(text, index))
            return Showing::Blank;
        return isTag(character) && isInFlag(text, index) ? Showing::Blank : Showing::Never;
    case U_CONTROL_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return Showing::Never;
    default: break;
    }
    // The door mends broken bytes into the replacement mark: a text that holds one was not whole.
    if (character == static_cast<UChar32>(utf8::replacementMark)) return Showing::Never;
    if (has(character, UCHAR_VARIATION_SELECTOR) && !selectsAVariant(text, index)) return Showing::Never;
    if (has(character, UCHAR_WHITE_SPACE) || has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        character == brailleBlank)
        return Showing::Blank;
    return Showing::Visible;
}

/// Marks that stand on or enclose a character pile up on it; a spacing vowel sign stands beside it, and a
/// variation selector or joiner draws nothing, so these neither count nor start a new pile. Marks are counted as
/// they stand apart, so that a letter composed with one carries it still: é and four more are five.
bool pilesMarks(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString apart = icu::Normalizer2::getNFDInstance(status)->normalize(text, status);
    int marks = 0;
    for (int at = 0; at < apart.length(); at = apart.moveIndex32(at, 1)) {
        const UChar32 character = apart.char32At(at);
        const bool standsBeside = u_charType(character) == U_COMBINING_SPACING_MARK ||
                                  has(character, UCHAR_VARIATION_SELECTOR) || character == zeroWidthJoiner ||
                                  character == zeroWidthNonJoiner;
        if (standsBeside) continue;
        marks = isMark(character) ? marks + 1 : 0;
        if (marks > mostMarksOnACharacter) return true;
    }
    return false;
}

/// Whether one character, as a reader sees it, holds more than real text puts into one: more code points than the
/// longest, one code point piled past the most (a vowel sign, a halfwidth sound mark, a jamo, a skin tone), or a skin
/// tone but alone or right after an emoji that takes one.
bool overfills(const icu::UnicodeString& character) {
    std::vector<UChar32> parts;
    for (int at = 0; at < character.length(); at = character.moveIndex32(at, 1)) {
        const UChar32 part = character.char32At(at);
        if (std::ssize(parts) == mostCodePointsOfACharacter) return true;
        if (has(part, UCHAR_EMOJI_MODIFIER) && !parts.empty() && !has(parts.back(), UCHAR_EMOJI_MODIFIER_BASE))
            return true;
        if (std::ranges::count(parts, part) == mostRepeatsOnACharacter) return true;
        parts.push_back(part);
    }
    return false;
}

const icu::Normalizer2& composition() {
    UErrorCode status = U_ZERO_ERROR;
    return *icu::Normalizer2::getNFCInstance(status);
}

} // namespace

Refused checkWrittenText(std::string& text, const WrittenField& field) {
    if (!utf8::isValid(text)) return Refusal{std::string(unshowableText)};
    if (text.empty()) return field.required ? Refused(Refusal{std::string(field.blank)}) : std::nullopt;
    // A soft hyphen shows only where a word breaks across lines, which no field of the game does: it is dropped.
    icu::UnicodeString written = icu::UnicodeString::fromUTF8(text);
    written.findAndReplace(icu::UnicodeString(softHyphen), icu::UnicodeString());
    if (written.isEmpty()) return Refusal{std::string(field.blank)};
    const icu::UnicodeString composed = normalized(composition(), written);
    const Around around(composed);
    int lines = 1;
    bool visible = false;
    for (int at = 0; at < composed.length(); at = composed.moveIndex32(at, 1)) {
        // A line break sent as a carriage return and a line feed is one line feed.
        if (composed.char32At(at) == U'\r' && composed.char32At(at + 1) == U'\n') ++at;
        if (composed.char32At(at) == U'\n' && field.mostLines > 1) {
            ++lines;
            continue;
        }
        const Showing showing = showingAt(around, at);
        if (showing == Showing::Never) return Refusal{std::string(unshowableText)};
        visible = visible || showing == Showing::Visible;
    }
    if (pilesMarks(composed)) return Refusal{std::string(unshowableText)};
    const std::vector<int> ends = clusterEnds(composed);
    int start = 0;
    for (const int end : ends) {
        if (overfills(icu::UnicodeString(composed, start, end - start))) return Refusal{std::string(unshowableText)};
        start = end;
    }
    const int length = static_cast<int>(ends.size());
    if (length > field.longest || lines > field.mostLines) return Refusal{std::string(field.tooLong)};
    if (!visible) return Refusal{std::string(field.blank)};
    std::string kept = toUtf8(composed);
    if (field.isName)
        if (auto refusal = checkName(kept, field)) return refusal;
    text = std::move(kept);
    return std::nullopt;
}

} // namespace torva::server
