#include "localserver/frame/written_name.hpp"

#include "localserver/frame/unicode_text.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <utility>
#include <vector>

namespace torva::server {
namespace {

using namespace unicode_text;

constexpr UChar32 keycap = 0x20E3;

/// Names that speak for the game itself, in Japanese, Chinese and English as players write them: a player may bear
/// none of them, nor a name that passes for one or holds one as a word of its own. Kana stand for one another, so
/// the readings of the Japanese names stand for every way of writing them in kana.
// clang-format off
constexpr std::array reservedNames{
    // Japanese, and the readings in kana of the names written in kanji.
    "運営", "運営事務局", "運営チーム", "運営スタッフ", "公式", "公式アカウント", "GM", "ゲームマスター", "システム",
    "システムメッセージ", "管理者", "管理人", "admin", "administrator", "うんえい", "うんえいじむきょく",
    "うんえいちーむ", "うんえいすたっふ", "こうしき", "こうしきあかうんと", "かんりしゃ", "かんりにん",
    // Traditional Chinese.
    "營運", "營運團隊", "營運事務局", "營運者", "運營", "運營團隊", "官方", "系統", "系統訊息", "系統公告", "管理員",
    "客服", "遊戲管理員",
    // Simplified Chinese.
    "运营", "运营团队", "系统", "系统消息", "系统公告", "管理员", "游戏管理员",
    // English, "offical" as it is often misspelt.
    "system", "official", "offical", "game master", "staff", "support", "moderator",
};
// clang-format on

/// Small capitals draw as capitals of a smaller size, which the confusables do not fold; some have capitals of their
/// own, which a name in capitals holds.
constexpr std::array<std::pair<UChar32, UChar32>, 27> smallCapitals{{
    {0x1D00, 'A'}, {0x0299, 'B'}, {0x1D04, 'C'}, {0x1D05, 'D'}, {0x1D07, 'E'}, {0xA730, 'F'}, {0x0262, 'G'},
    {0x029C, 'H'}, {0x026A, 'I'}, {0xA7AE, 'I'}, {0x1D0A, 'J'}, {0x1D0B, 'K'}, {0x029F, 'L'}, {0x1D0D, 'M'},
    {0x0274, 'N'}, {0x1D0F, 'O'}, {0x1D18, 'P'}, {0xA7AF, 'Q'}, {0x0280, 'R'}, {0x01A6, 'R'}, {0xA731, 'S'},
    {0x1D1B, 'T'}, {0x1D1C, 'U'}, {0x1D20, 'V'}, {0x1D21, 'W'}, {0x028F, 'Y'}, {0x1D22, 'Z'},
}};

/// The Japanese, Traditional and Simplified forms of the kept names' characters, each with the form that stands for
/// all: 运営 and 運营 are 運営 half written in one script and half in another.
constexpr std::array<std::pair<UChar32, UChar32>, 13> hanVariants{{
    {U'运', U'運'},
    {U'營', U'営'},
    {U'营', U'営'},
    {U'务', U'務'},
    {U'团', U'團'},
    {U'団', U'團'},
    {U'队', U'隊'},
    {U'统', U'統'},
    {U'讯', U'訊'},
    {U'员', U'員'},
    {U'游', U'遊'},
    {U'戏', U'戲'},
    {U'戯', U'戲'},
}};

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

/// What a character of a name comes to beside the kept names: kana as katakana, small capitals as capitals, the
/// kept names' characters in one of their forms, and then its look-alike skeleton with the marks, modifier letters
/// and letter-like signs set aside that sit on, between or after letters as dots, primes, apostrophes, long vowels or
/// accents: G̣M, GˑM and GꞏM are GM, げーむますたー is ゲームマスター, and ゲームマスタ is too.
icu::UnicodeString comparedOf(UChar32 character) {
    if (character >= 0x3041 && character <= 0x3096) character += 0x60;
    for (const auto& [small, capital] : smallCapitals)
        if (character == small) character = capital;
    for (const auto& [variant, form] : hanVariants)
        if (character == variant) character = form;
    const icu::UnicodeString skeleton = skeletonOf(icu::UnicodeString(character));
    icu::UnicodeString compared;
    for (int at = 0; at < skeleton.length(); at = skeleton.moveIndex32(at, 1)) {
        const UChar32 part = skeleton.char32At(at);
        const auto category = U_GET_GC_MASK(part);
        if ((category & (U_GC_L_MASK | U_GC_N_MASK)) != 0 && (category & U_GC_LM_MASK) == 0) compared.append(part);
    }
    return compared;
}

/// The look-alike skeleton of a name with its spaces, punctuation, symbols and brackets set aside, and of each word
/// in it: a run of letters that a space, a sign, a digit or a change of script ends. What comes to nothing beside
/// the kept names neither ends a word nor changes its script.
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
        const icu::UnicodeString compared = comparedOf(character);
        if (compared.isEmpty()) continue;
        skeletons.whole.append(compared);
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
        word.append(compared);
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

/// Whether a word, or words that follow one another, are made of reserved names alone: 官方客服 is two, and Game
/// Master is one in two words.
bool isMadeOfReservedNames(const icu::UnicodeString& word) {
    std::vector<bool> reachable(static_cast<size_t>(word.length()) + 1, false);
    reachable[0] = true;
    for (int at = 0; at < word.length(); ++at) {
        if (!reachable[static_cast<size_t>(at)]) continue;
        for (const icu::UnicodeString& reserved : reservedSkeletons())
            if (!reserved.isEmpty() && word.compare(at, reserved.length(), reserved) == 0)
                reachable[static_cast<size_t>(at) + static_cast<size_t>(reserved.length())] = true;
    }
    return reachable.back();
}

bool passesForReservedName(const icu::UnicodeString& name) {
    const auto& reserved = reservedSkeletons();
    for (const icu::UnicodeString& form : formsOf(name)) {
        const Skeletons skeletons = skeletonsOf(form);
        if (std::ranges::find(reserved, skeletons.whole) != reserved.end()) return true;
        const std::vector<icu::UnicodeString>& words = skeletons.words;
        for (size_t first = 0; first < words.size(); ++first) {
            icu::UnicodeString run;
            for (size_t last = first; last < words.size(); ++last)
                if (isMadeOfReservedNames(run.append(words[last]))) return true;
        }
    }
    return false;
}

/// Whether people write in the script today: those that Unicode recommends for identifiers and those of limited use,
/// which communities write, and Mongolian, which Unicode keeps out of identifiers for the ambiguities of its
/// encoding, not for want of writers. Scripts of the past (cuneiform, hieroglyphs) are not.
bool isWrittenToday(UScriptCode script) {
    const UScriptUsage usage = uscript_getUsage(script);
    return usage == USCRIPT_USAGE_RECOMMENDED || usage == USCRIPT_USAGE_LIMITED_USE ||
           usage == USCRIPT_USAGE_ASPIRATIONAL || script == USCRIPT_MONGOLIAN;
}

/// Letters of writing in use, which Unicode recommends for identifiers, Latin letters of every kind, the letters,
/// digits and punctuation of every script written today (the Tibetan syllable's dot, Mongolian, Cherokee, N'Ko,
/// Yi), and the marks and signs that all scripts share: of these East Asian width knows how wide each draws,
/// whether the game's fonts draw it or show it as a box, as they show emoji.
bool hasKnownWidth(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_LATIN || isMark(character))
        return true;
    if (uspoof_getRecommendedUnicodeSet(&status)->contains(character)) return true;
    return isWrittenToday(script) && (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK)) != 0;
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

Refused checkNameOf(const icu::UnicodeString& name, const WrittenField& field) {
    // A character of no bound cannot stand in a name at all; a name of known width may be too wide.
    const std::optional<int> columns = columnsOf(name);
    if (!columns) return Refusal{std::string(unshowableText)};
    if (*columns > 2 * field.longest) return Refusal{std::string(field.tooLong)};
    if (passesForAnotherScript(name) || passesForReservedName(name)) return Refusal{std::string(misleadingName)};
    return std::nullopt;
}

} // namespace

Refused checkName(std::string_view name, const WrittenField& field) {
    return checkNameOf(icu::UnicodeString::fromUTF8(name), field);
}

bool NameKey::passesFor(const NameKey& other) const {
    return std::ranges::any_of(skeletons, [&](const std::string& skeleton) {
        return std::ranges::find(other.skeletons, skeleton) != other.skeletons.end();
    });
}

NameKey nameKey(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString written = icu::UnicodeString::fromUTF8(name);
    written.findAndReplace(icu::UnicodeString(softHyphen), icu::UnicodeString());
    NameKey key;
    std::ranges::transform(formsOf(normalized(*icu::Normalizer2::getNFCInstance(status), written)),
                           key.skeletons.begin(),
                           [](const icu::UnicodeString& form) { return toUtf8(skeletonOf(form)); });
    return key;
}

} // namespace torva::server
