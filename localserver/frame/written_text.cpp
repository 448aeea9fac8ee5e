#include "localserver/frame/written_text.hpp"

#include "base/utf8.hpp"
#include "characters/characters.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <vector>

namespace torva::server {
namespace {

/// More marks than this on one character climb out of its line into the lines about it.
constexpr int mostMarksOnACharacter = 4;

/// The braille pattern of no dots draws nothing, yet Unicode counts it a symbol and no space.
constexpr UChar32 brailleBlank = 0x2800;

constexpr UChar32 softHyphen = 0x00AD;
constexpr UChar32 zeroWidthNonJoiner = 0x200C;
constexpr UChar32 zeroWidthJoiner = 0x200D;
constexpr UChar32 emojiStyle = 0xFE0F;
constexpr UChar32 keycap = 0x20E3;
constexpr UChar32 blackFlag = 0x1F3F4;
constexpr UChar32 cancelTag = 0xE007F;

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

/// Names that speak for the game itself, in Japanese and Chinese as players write them: a player may bear none of
/// them, nor a name that passes for one or holds one as a word of its own.
constexpr std::array reservedNames{
    "運営",           "運営事務局", "運営チーム",     "運営スタッフ",  "公式",
    "公式アカウント", "GM",         "ゲームマスター", "システム",      "システムメッセージ",
    "管理者",         "管理人",     "admin",          "administrator", "うんえい",
    "しすてむ",       "營運",       "營運團隊",       "營運事務局",    "營運者",
    "運營",           "運營團隊",   "官方",           "系統",          "系統訊息",
    "系統公告",       "管理員",     "客服",           "遊戲管理員",    "运营",
    "运营团队",       "系统",       "系统消息",       "系统公告",      "管理员",
    "游戏管理员",
};

enum class Showing {
    Visible,
    /// Shows as empty space or not at all, harmless beside others: a text of these alone shows nothing.
    Blank,
    /// Changes how the text around it shows, hides itself or means nothing: never taken.
    Never,
};

bool isMark(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

bool isLetter(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_L_MASK) != 0;
}

bool has(UChar32 character, UProperty property) {
    return u_hasBinaryProperty(character, property) != 0;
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

bool isTag(UChar32 character) {
    return character >= 0xE0020 && character <= cancelTag;
}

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

icu::UnicodeString normalized(const icu::Normalizer2& form, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    return form.normalize(text, status);
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Where each character that a reader sees as one ends, as the client's text fields cut them.
std::vector<int> clusterEnds(const icu::UnicodeString& text) {
    return characters::ends(std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
}

/// One checker serves every request: once made, its checks may run on any thread.
const USpoofChecker& spoofChecker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        uspoof_setChecks(made, USPOOF_RESTRICTION_LEVEL | USPOOF_AUX_INFO, &status);
        uspoof_setRestrictionLevel(made, USPOOF_HIGHLY_RESTRICTIVE);
        return std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>(made, uspoof_close);
    }();
    return *checker;
}

/// How far the text keeps to one script: ASCII, one script, Latin with the scripts of Chinese, Japanese or Korean,
/// or less.
URestrictionLevel restrictionOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<USpoofCheckResult, decltype(&uspoof_closeCheckResult)> result(uspoof_openCheckResult(&status),
                                                                                        uspoof_closeCheckResult);
    (void)uspoof_check2UnicodeString(&spoofChecker(), text, result.get(), &status);
    if (U_FAILURE(status)) return USPOOF_UNRESTRICTIVE;
    return uspoof_getCheckResultRestrictionLevel(result.get(), &status);
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
    return skeleton;
}

/// Without the characters that draw nothing of their own, but the tags that tell one flag of a country's part
/// from another.
icu::UnicodeString withoutIgnorables(const icu::UnicodeString& text) {
    icu::UnicodeString kept;
    for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 character = text.char32At(at);
        if (isTag(character) || !has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) kept.append(character);
    }
    return kept;
}

/// A name as it is written, widths folded, with case folded, and in capitals: a look-alike may hide in any, as
/// Cyrillic ТОМ passes for TOM while том has no Latin twin, and a name is one in every case.
std::array<icu::UnicodeString, 3> formsOf(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2& compatibility = *icu::Normalizer2::getNFKCInstance(status);
    const icu::UnicodeString written = withoutIgnorables(normalized(compatibility, name));
    icu::UnicodeString folded = written;
    icu::UnicodeString capitals = written;
    return {written, normalized(compatibility, folded.foldCase()),
            normalized(compatibility, capitals.toUpper(icu::Locale::getRoot()))};
}

/// Latin, Greek and Cyrillic letters pass for one another, so a change among them parts no words.
UScriptCode wordScriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    return script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC ? USCRIPT_LATIN : script;
}

/// The look-alike skeleton of a name with its spaces, punctuation, symbols and brackets set aside, and of each word
/// in it: a run of letters that a space, a sign, a digit or a change of script ends.
struct Skeletons {
    icu::UnicodeString whole;
    std::vector<icu::UnicodeString> words;
};

Skeletons skeletonsOf(const icu::UnicodeString& form) {
    Skeletons skeletons;
    icu::UnicodeString word;
    UScriptCode wordScript = USCRIPT_COMMON;
    const auto endWord = [&] {
        if (!word.isEmpty()) skeletons.words.push_back(word);
        word.remove();
        wordScript = USCRIPT_COMMON;
    };
    for (int at = 0; at < form.length(); at = form.moveIndex32(at, 1)) {
        const UChar32 character = form.char32At(at);
        const auto category = U_GET_GC_MASK(character);
        if ((category & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) == 0) {
            endWord();
            continue;
        }
        const icu::UnicodeString skeleton = skeletonOf(icu::UnicodeString(character));
        skeletons.whole.append(skeleton);
        if ((category & U_GC_N_MASK) != 0) {
            endWord();
            continue;
        }
        const UScriptCode script = wordScriptOf(character);
        const bool sharesAScript = script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
        if (!sharesAScript) {
            if (wordScript != USCRIPT_COMMON && script != wordScript) endWord();
            wordScript = script;
        }
        word.append(skeleton);
    }
    endWord();
    return skeletons;
}

const std::vector<icu::UnicodeString>& reservedSkeletons() {
    static const std::vector<icu::UnicodeString> reserved = [] {
        std::vector<icu::UnicodeString> skeletons;
        for (const char* reservedName : reservedNames) {
            for (const icu::UnicodeString& form : formsOf(icu::UnicodeString::fromUTF8(reservedName)))
                skeletons.push_back(skeletonsOf(form).whole);
        }
        return skeletons;
    }();
    return reserved;
}

/// Whether a word is made of reserved names alone, one after another: 官方客服 is two.
bool isMadeOfReservedNames(const icu::UnicodeString& word) {
    std::vector<bool> reachable(static_cast<size_t>(word.length()) + 1, false);
    reachable[0] = true;
    for (int at = 0; at < word.length(); ++at) {
        if (!reachable[static_cast<size_t>(at)]) continue;
        for (const icu::UnicodeString& reserved : reservedSkeletons())
            if (!reserved.isEmpty() && word.compare(at, reserved.length(), reserved) == 0)
                reachable[static_cast<size_t>(at + reserved.length())] = true;
    }
    return reachable.back();
}

bool passesForReservedName(const icu::UnicodeString& name) {
    const auto& reserved = reservedSkeletons();
    for (const icu::UnicodeString& form : formsOf(name)) {
        const Skeletons skeletons = skeletonsOf(form);
        if (std::ranges::find(reserved, skeletons.whole) != reserved.end()) return true;
        if (std::ranges::any_of(skeletons.words, isMadeOfReservedNames)) return true;
    }
    return false;
}

/// Letters of writing in use, which Unicode recommends for identifiers, Latin letters of every kind, and the marks
/// and signs that all scripts share: of these East Asian width knows how wide each draws.
bool hasKnownWidth(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_LATIN || isMark(character))
        return true;
    return uspoof_getRecommendedUnicodeSet(&status)->contains(character);
}

int columnsOfPart(UChar32 character) {
    if (isMark(character) || has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return 0;
    const auto width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

/// Whether a character that a reader sees as one draws as an emoji: a flag, a keycap, an emoji in emoji style, with
/// a skin tone, or several joined.
bool isEmoji(const icu::UnicodeString& cluster) {
    const UChar32 first = cluster.char32At(0);
    if (has(first, UCHAR_REGIONAL_INDICATOR) || has(first, UCHAR_EMOJI_PRESENTATION)) return true;
    for (int at = 0; at < cluster.length(); at = cluster.moveIndex32(at, 1)) {
        const UChar32 character = cluster.char32At(at);
        if (character == emojiStyle || character == keycap || has(character, UCHAR_EMOJI_MODIFIER)) return true;
    }
    return false;
}

/// The name's width in columns of half a full-width character, or none where it has no bound. An emoji, a wide,
/// full-width or ambiguous character takes one cell of the game's East Asian fonts, whatever it stands for (㍿ is
/// one square); any other draws as the letters that it is a compatibility form of (ﬃ as three).
std::optional<int> columnsOf(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2& decomposition = *icu::Normalizer2::getNFKDInstance(status);
    const icu::Normalizer2& compatibility = *icu::Normalizer2::getNFKCInstance(status);
    int columns = 0;
    int start = 0;
    for (const int end : clusterEnds(name)) {
        const icu::UnicodeString cluster(name, start, end - start);
        start = end;
        for (int at = 0; at < cluster.length(); at = cluster.moveIndex32(at, 1)) {
            const icu::UnicodeString plain = normalized(compatibility, icu::UnicodeString(cluster.char32At(at)));
            for (int part = 0; part < plain.length(); part = plain.moveIndex32(part, 1))
                if (!hasKnownWidth(plain.char32At(part))) return std::nullopt;
        }
        if (isEmoji(cluster)) {
            columns += 2;
            continue;
        }
        for (int at = 0; at < cluster.length(); at = cluster.moveIndex32(at, 1)) {
            const UChar32 character = cluster.char32At(at);
            const auto width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
            if (width == U_EA_WIDE || width == U_EA_FULLWIDTH || (width == U_EA_AMBIGUOUS && !isMark(character))) {
                columns += 2;
                continue;
            }
            const icu::UnicodeString parts = normalized(decomposition, icu::UnicodeString(character));
            for (int part = 0; part < parts.length(); part = parts.moveIndex32(part, 1))
                columns += columnsOfPart(parts.char32At(part));
        }
    }
    return columns;
}

/// The letters, marks and digits of a name, which tell its scripts; spaces and signs belong to none and are shared
/// by many, as the middle dot of a face (´・ω・`) is by those of Chinese and Japanese.
icu::UnicodeString lettersOf(const icu::UnicodeString& name) {
    icu::UnicodeString letters;
    for (int at = 0; at < name.length(); at = name.moveIndex32(at, 1))
        if ((U_GET_GC_MASK(name.char32At(at)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0)
            letters.append(name.char32At(at));
    return letters;
}

/// A name whose letters mix scripts as no language writes them, and whose skeleton is of one script, passes for a
/// name written in that script: a Cyrillic А among Latin letters.
bool passesForAnotherScript(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString letters = lettersOf(name);
    if (restrictionOf(letters) <= USPOOF_HIGHLY_RESTRICTIVE) return false;
    return restrictionOf(skeletonOf(normalized(*icu::Normalizer2::getNFKCCasefoldInstance(status), letters))) <=
           USPOOF_SINGLE_SCRIPT_RESTRICTIVE;
}

Refused checkName(const icu::UnicodeString& name, const WrittenField& field) {
    // A character of no bound cannot stand in a name at all; a name of known width may be too wide.
    const std::optional<int> columns = columnsOf(name);
    if (!columns) return Refusal{std::string(unshowableText)};
    if (*columns > 2 * field.longest) return Refusal{std::string(field.tooLong)};
    if (passesForAnotherScript(name) || passesForReservedName(name)) return Refusal{std::string(misleadingName)};
    return std::nullopt;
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
    if (field.isName)
        if (auto refusal = checkName(composed, field)) return refusal;
    text = toUtf8(composed);
    return std::nullopt;
}

bool NameKey::passesFor(const NameKey& other) const {
    return std::ranges::any_of(skeletons, [&](const std::string& skeleton) {
        return std::ranges::find(other.skeletons, skeleton) != other.skeletons.end();
    });
}

NameKey nameKey(std::string_view name) {
    icu::UnicodeString written = icu::UnicodeString::fromUTF8(name);
    written.findAndReplace(icu::UnicodeString(softHyphen), icu::UnicodeString());
    NameKey key;
    std::ranges::transform(formsOf(normalized(composition(), written)), key.skeletons.begin(),
                           [](const icu::UnicodeString& form) { return toUtf8(skeletonOf(form)); });
    return key;
}

} // namespace torva::server
