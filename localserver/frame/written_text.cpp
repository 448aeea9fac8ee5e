#include "localserver/frame/written_text.hpp"

#include "base/utf8.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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

/// Names that speak for the game itself, in Japanese and Traditional Chinese: a player may bear none of them, nor a
/// name that passes for one.
constexpr std::array reservedNames{
    "運営",           "運営事務局", "運営チーム",     "運営スタッフ",  "公式",
    "公式アカウント", "GM",         "ゲームマスター", "システム",      "システムメッセージ",
    "管理者",         "管理人",     "admin",          "administrator", "營運",
    "營運團隊",       "營運事務局", "營運者",         "官方",          "系統",
    "系統訊息",       "系統公告",   "管理員",         "客服",          "遊戲管理員",
};

enum class Showing {
    Visible,
    /// Shows as empty space or not at all, harmless beside others: a text of these alone shows nothing.
    Blank,
    /// Changes how the text around it shows, hides itself or means nothing: never taken.
    Never,
};

Showing showingOf(UChar32 character) {
    switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return Showing::Never;
    default: break;
    }
    // The door mends broken bytes into the replacement mark: a text that holds one was not whole.
    if (character == static_cast<UChar32>(utf8::replacementMark)) return Showing::Never;
    if (u_hasBinaryProperty(character, UCHAR_WHITE_SPACE) ||
        u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || character == brailleBlank)
        return Showing::Blank;
    return Showing::Visible;
}

bool isMark(UChar32 character) {
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

/// Marks are counted as they stand apart, so that a letter composed with one carries it still: é and four more are
/// five.
bool pilesMarks(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString apart = icu::Normalizer2::getNFDInstance(status)->normalize(text, status);
    int marks = 0;
    for (int at = 0; at < apart.length(); at = apart.moveIndex32(at, 1)) {
        marks = isMark(apart.char32At(at)) ? marks + 1 : 0;
        if (marks > mostMarksOnACharacter) return true;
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

/// The confusable skeleton of a name whose case and widths are folded and whose ignorable characters are dropped.
icu::UnicodeString skeletonOf(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString folded = normalized(*icu::Normalizer2::getNFKCCasefoldInstance(status), name);
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, folded, skeleton, &status);
    return skeleton;
}

/// Letters of writing in use, which Unicode recommends for identifiers, and the marks and signs that all scripts
/// share: of these East Asian width knows how wide each draws.
bool hasKnownWidth(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || isMark(character)) return true;
    return uspoof_getRecommendedUnicodeSet(&status)->contains(character);
}

int columnsOfPart(UChar32 character) {
    if (isMark(character)) return 0;
    const auto width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

/// The name's width in columns of half a full-width character, or none where it has no bound. A wide, full-width
/// or ambiguous character takes one cell of the game's East Asian fonts, whatever it stands for (㍿ is one square);
/// any other draws as the letters that it is a compatibility form of (ﬃ as three).
std::optional<int> columnsOf(const icu::UnicodeString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2& decomposition = *icu::Normalizer2::getNFKDInstance(status);
    const icu::Normalizer2& compatibility = *icu::Normalizer2::getNFKCInstance(status);
    int columns = 0;
    for (int at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
        const UChar32 character = name.char32At(at);
        const icu::UnicodeString alone(character);
        const icu::UnicodeString plain = normalized(compatibility, alone);
        for (int part = 0; part < plain.length(); part = plain.moveIndex32(part, 1))
            if (!hasKnownWidth(plain.char32At(part))) return std::nullopt;
        const auto width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
        if (width == U_EA_WIDE || width == U_EA_FULLWIDTH || width == U_EA_AMBIGUOUS) {
            columns += 2;
            continue;
        }
        const icu::UnicodeString parts = normalized(decomposition, alone);
        for (int part = 0; part < parts.length(); part = parts.moveIndex32(part, 1))
            columns += columnsOfPart(parts.char32At(part));
    }
    return columns;
}

/// A name that mixes scripts as no language writes them, and whose skeleton is of one script, passes for a name
/// written in that script: a Cyrillic А among Latin letters.
bool passesForAnotherScript(const icu::UnicodeString& name) {
    if (restrictionOf(name) <= USPOOF_HIGHLY_RESTRICTIVE) return false;
    return restrictionOf(skeletonOf(name)) <= USPOOF_SINGLE_SCRIPT_RESTRICTIVE;
}

bool passesForReservedName(const icu::UnicodeString& name) {
    static const std::vector<icu::UnicodeString> reserved = [] {
        std::vector<icu::UnicodeString> skeletons;
        for (const char* reservedName : reservedNames)
            skeletons.push_back(skeletonOf(icu::UnicodeString::fromUTF8(reservedName)));
        return skeletons;
    }();
    return std::ranges::find(reserved, skeletonOf(name)) != reserved.end();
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
    const icu::UnicodeString composed = normalized(composition(), icu::UnicodeString::fromUTF8(text));
    int length = 0;
    int lines = 1;
    bool visible = false;
    for (int at = 0; at < composed.length(); at = composed.moveIndex32(at, 1)) {
        UChar32 character = composed.char32At(at);
        // A line break sent as a carriage return and a line feed is one line feed.
        if (character == U'\r' && composed.char32At(at + 1) == U'\n') character = composed.char32At(++at);
        ++length;
        if (character == U'\n' && field.mostLines > 1) {
            ++lines;
            continue;
        }
        const Showing showing = showingOf(character);
        if (showing == Showing::Never) return Refusal{std::string(unshowableText)};
        visible = visible || showing == Showing::Visible;
    }
    if (pilesMarks(composed)) return Refusal{std::string(unshowableText)};
    if (length > field.longest || lines > field.mostLines) return Refusal{std::string(field.tooLong)};
    if (!visible) return Refusal{std::string(field.blank)};
    if (field.isName)
        if (auto refusal = checkName(composed, field)) return refusal;
    text = toUtf8(composed);
    return std::nullopt;
}

std::string nameKey(std::string_view name) {
    return toUtf8(skeletonOf(normalized(composition(), icu::UnicodeString::fromUTF8(name))));
}

} // namespace torva::server
