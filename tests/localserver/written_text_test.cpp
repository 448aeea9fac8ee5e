#include "characters/characters.hpp"
#include "localserver/frame/written_text.hpp"
#include "tests/localserver/server_test.hpp"
#include "tests/support/repeated.hpp"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace torva::server {
namespace {

/// That many lines, with a line feed between each two.
std::string lines(int count) {
    std::string text = "行";
    for (int i = 1; i < count; ++i)
        text += "\n行";
    return text;
}

struct Hostile {
    const char* what;
    std::string text;
    /// Refused for showing nothing, in the words of the field; the others for a character, in the chat's words.
    bool blank = false;
};

/// Texts that no field that another player reads takes, whatever its bounds.
const Hostile hostile[] = {
    {"delete", "あ\x7Fい"},
    {"next line", "あ\u0085い"},
    {"right-to-left override", "逆\u202Eさま"},
    {"Arabic letter mark", "あ\u061Cい"},
    {"right-to-left isolate", "あ\u2067い\u2069"},
    {"zero-width space", "あ\u200Bい"},
    {"word joiner", "あ\u2060い"},
    {"byte order mark", "\uFEFFあ"},
    {"Mongolian vowel separator", "あ\u180Eい"},
    {"line separator", "あ\u2028い"},
    {"paragraph separator", "あ\u2029い"},
    {"tag characters", "あ\U000E0041\U000E007F"},
    // Joiners, tags and variation selectors where Unicode gives them no use.
    {"zero-width joiner alone", "\u200D"},
    {"zero-width joiner first", "\u200D👍"},
    {"zero-width joiner last", "👍\u200D"},
    {"zero-width joiners doubled", "👨\u200D\u200D👩"},
    {"zero-width joiner between kana", "あ\u200Dい"},
    {"zero-width non-joiner between Latin letters", "a\u200Cb"},
    {"zero-width non-joiner last after a joining letter", "می\u200C"},
    {"zero-width joiner after a virama, last", "क्\u200D"},
    {"flag code without its black flag", "👍\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
    {"flag code never cancelled", "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067"},
    {"flag code of capitals", "🏴\U000E0047\U000E0042\U000E0045\U000E007F"},
    {"hidden words in tags after a black flag",
     "🏴\U000E0069\U000E0067\U000E006E\U000E006F\U000E0072\U000E0065\U000E0061\U000E006C\U000E006C\U000E007F"},
    {"cancel tag doubled", "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F\U000E007F"},
    {"emoji style after kana", "の\uFE0F"},
    {"variation selectors doubled", "❤\uFE0F\uFE0F"},
    {"ideographic variant after kana", "あ\U000E0100"},
    {"noncharacter", "あ\uFFFE"},
    {"replacement of broken bytes", "あ\uFFFDい"},
    {"bell", "鐘\a"},
    {"escape sequence", "\x1b[31m赤"},
    {"null", std::string("零\0字", 7)},
    {"carriage return alone", "あ\rい"},
    {"tab", "あ\tい"},
    {"broken UTF-8", "あ\xE3\x81"},
    {"long, turned and ringing", "\u202E" + std::string(200'000, 'a') + "\a"},
    {"zero-width spaces alone", "\u200B\u200B\u200B"},
    {"spaces alone", "   ", true},
    {"ideographic spaces alone", "　　", true},
    {"Hangul fillers alone", "\u3164\u115F\u1160\uFFA0", true},
    {"braille blanks alone", "\u2800\u2800", true},
    {"variation selector alone", "\uFE0F"},
    {"soft hyphens alone", "\u00AD\u00AD", true},
    // Unicode's classes, not a list of our own: format characters that stand before numbers or end verses, and
    // characters that no version of Unicode has assigned, each alone shows nothing.
    {"Arabic number sign", "\u0600"},
    {"Arabic number mark above", "\u0605"},
    {"Arabic end of ayah", "\u06DD"},
    {"Syriac abbreviation mark", "\u070F"},
    {"Arabic pound mark above", "\u0890"},
    {"Arabic disputed end of ayah", "\u08E2"},
    {"Kaithi number sign", "\U000110BD"},
    {"Kaithi number sign above", "\U000110CD"},
    {"Egyptian hieroglyph joiners", "\U00013430\U00013438"},
    {"unassigned in the specials", "\uFFF0"},
    {"unassigned among the tags", "\U000E0080"},
    {"unassigned after the variation selectors", "\U000E01F0"},
    {"private use", "あ\uE000"},
    // Marks piled on one letter climb out of its line, whatever stands beside them.
    {"five marks on a letter", "e\u0301\u0302\u0303\u0304\u0305"},
    {"five marks about a vowel sign", "e\u0301\u0302\u0903\u0303\u0304\u0305"},
    {"five marks about a joiner", "क्\u0301\u0302\u200D\u0303\u0304क"},
    // One character that holds more than real text puts into one, however few characters the field counts.
    {"a vowel sign on its letter 20,000 times", "क" + repeated("ा", 20'000)},
    {"a vowel sign on its letter five times", "क" + repeated("ा", 5)},
    {"20,000 skin tones on one emoji", "👍" + repeated("🏽", 20'000)},
    {"a skin tone twice", "👍🏽🏽"},
    {"a skin tone on a letter", "a🏽"},
    {"a skin tone on an emoji that takes none", "❤🏽"},
    {"20,001 emoji joined", "😀" + repeated("\u200D😀", 20'000)},
    {"halfwidth sound marks piled", "ｶ" + repeated("ﾞ", 5)},
    {"a syllable of eleven jamo", "\uA960\uA961\uA962\uA963\uD7B0\uD7B1\uD7B2\uD7CB\uD7CC\uD7CD\uD7CE"},
    // A selector or a tag where Unicode names no sequence: it draws nothing and carries what the eye cannot read.
    {"a variation selector after a Latin letter", "T\uFE00om"},
    {"emoji style after an emoji that has no other", "😀\uFE0F"},
    {"a flag of a made-up region", "Team🏴\U000E007A\U000E007A\U000E007A\U000E007F"},
    {"a flag of a region's part that Unicode does not recommend",
     "🏴\U000E0075\U000E0073\U000E0063\U000E0061\U000E007F"},
};

/// A mark that stands on the letter before it.
constexpr std::string_view acute = "\u0301";

/// Sound texts of every script that the game draws, short enough for a name.
const std::string_view soundTexts[] = {
    "トルヴァ",
    "山田太郎",
    "★ゆうき★",
    "ｱｵﾊﾞ",
    "Ｔｏｍ",
    "Aliceアリス", // Japanese, as players write it
    "小明",
    "臺灣之光",
    "阿ㄅ", // Chinese
    "김민준",
    "하늘", // Korean
    "Nguyễn",
    "Trần Thị", // Vietnamese, a letter under two marks
    "สมชาย",
    "ที่สุด", // Thai, its vowels and tones as marks
    "محمد",
    "مُحَمَّد", // Arabic, with its vowel marks
    "שלום",
    "דוד",                       // Hebrew
    "e\u0301\u0302\u0303\u0304", // four marks on a letter
    // What players write every day: emoji of several joined, flags of a country's parts, keycaps.
    "🙇\u200D♂️",
    "👨\u200D👩\u200D👧",
    "🏳️\u200D🌈",
    "🏴\u200D☠️",
    "🧑\u200D💻",
    "❤️\u200D🔥",
    "🤦\u200D♀️",
    "🧑🏽\u200D🚀",                                               // with a skin tone
    "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", // England
    "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", // Scotland
    "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F", // Wales
    "👩🏻\u200D❤️\u200D💋\u200D👨🏼",                     // of the most that one character holds
    "🧑🏻\u200D🧑🏼\u200D🧒🏽",
    "1️⃣2️⃣3️⃣",
    "❤\uFE0E",        // an emoji in text style
    "0\uFE00",        // a standardized variant, of a zero with a stroke
    "葛\U000E0100城", // an ideograph's variant
    // Persian with its zero-width non-joiner, Sinhala and Hindi with the joiner after a virama.
    "می\u200Cروم",
    "خانه\u200Cها",
    "ශ්\u200Dරී",
    "क्\u200Dष",
    // Conjuncts that one character holds, to the most that one holds in real words.
    "क्षमा", // "forgiveness"
    "स्त्र्य",
    "कार्त्स्न्येन", // Sanskrit, "wholly"
    // Vowel signs that stand beside their letter, and marks stacked as the scripts write them.
    "မျှော်လင့်", // Burmese, "hope"
    "ကျွန်ုပ်",
    "हिन्दी",
    "ภาษาไทย",
    "Việt Nam",
    // Faces that players make of letters.
    "(´・ω・`)",
    "(｀・ω・´)",
    "ʕ•ᴥ•ʔ",
};

/// Sound texts of scripts that the game's fonts do not draw, which a field of any text but a name takes: Tibetan, with
/// the most that it puts into one character, and old Korean, a syllable of jamo under its tone mark.
const std::string_view soundTextsUndrawn[] = {"བཀྲ་ཤིས", "ལཀྵྨཱི", "\u1106\u119E\u11AF\u302E"};

/// One field that a player writes and others read, written through its request.
struct Field {
    std::string name;
    int longest;
    int lines;
    /// The field's words for a text too long.
    std::string tooLong;
    /// A name stands for the one who bears it.
    bool isName;
    /// The refusal's text; empty when the field took the text.
    std::function<std::string(const std::string&)> write;
};

class WrittenTexts : public ServerTest {
protected:
    WrittenTexts() {
        gid = server.ask(live, "reqcode@1701&name@白銀&icon@1&style@1&apply@0&comment@")["gid"].integer();
        (void)ask(earlier, "reqcode@4659&guild_name@鉄の輪&icon@2&check@1&comment@&style@3");
    }

    Record ask(int uid, const std::string& request) { return server.ask(uid, request); }
    int earlierAccount() {
        const int uid = server.makeAccount({.veteran = true, .earlier = true});
        EXPECT_TRUE(server.withPlayer(uid, [](Player& player) { (void)player.grant(10002, 1000); }));
        return uid;
    }
    /// A field of a request that takes the text as it stands.
    Field field(std::string name, int longest, int lines, std::string tooLong, int uid, std::string request) {
        const bool isName = lines == 1 && longest <= 12;
        return {std::move(name), longest,
                lines,           std::move(tooLong),
                isName,          [=, this](const std::string& text) { return errorOf(ask(uid, request + text)); }};
    }

    std::vector<Field> fields() {
        const std::string guild = fmt::format("reqcode@1707&gid@{}&", gid);
        const std::string unionText = "文字数または行数が多すぎます";
        return {
            field("live name", 8, 1, "名前は8文字以内で入力してください", live, "reqcode@200&name@"),
            field("earlier name", 8, 1, "名前は8文字以内で入力してください", earlier, "reqcode@4003&name@"),
            field("live chat", 130, 1, "メッセージは130文字以内で入力してください", live,
                  "reqcode@308&chatType@1&message@"),
            field("guild name", 12, 1, "ユニオン名は12文字以内で入力してください", live, guild + "name@"),
            field("guild comment", 500, 20, "紹介コメントは500文字、20行以内で入力してください", live,
                  guild + "comment@"),
            field("guild notice", 285, 20, "お知らせは285文字、20行以内で入力してください", live,
                  fmt::format("reqcode@1716&gid@{}&notice@", gid)),
            field("earlier chat", 256, 5, "メッセージが長すぎます", earlier, "reqcode@4702&message@"),
            // A founder is in a union from then on: the next founds with an account of its own.
            {"union name", 12, 1, "ユニオン名は12文字以内で入力してください", true,
             [this, founder = earlierAccount()](const std::string& text) mutable {
                 const std::string refusal =
                     errorOf(ask(founder, "reqcode@4659&icon@0&check@0&comment@&style@2&guild_name@" + text));
                 if (refusal.empty()) founder = earlierAccount();
                 return refusal;
             }},
            field("union comment", 100, 4, unionText, earlier, "reqcode@4654&icon@1&check@0&style@2&comment@"),
            field("union board", 100, 4, unionText, earlier, "reqcode@4692&message@"),
            field("union notice", 100, 4, unionText, earlier, "reqcode@4694&notice@"),
            {"mail", 100, 5, "メッセージは100文字までです", false,
             [this](const std::string& text) {
                 return errorOf(ask(earlier, fmt::format("findCase@save&table@mails&key@`id` = ''&values@mid={};"
                                                         "data={};open=0&autoTime@true",
                                                         reader, formEncoded(text))));
             }},
        };
    }

    const int live = server.makeAccount({.veteran = true});
    const int earlier = earlierAccount();
    const int reader = earlierAccount();
    int gid = 0;
};

TEST_F(WrittenTexts, EveryFieldThatOthersReadRefusesWhatHidesOrTurnsTextAndKeepsToItsBounds) {
    for (const Field& field : fields()) {
        SCOPED_TRACE(field.name);
        for (const Hostile& text : hostile) {
            const std::string refusal = field.write(text.text);
            EXPECT_NE(refusal, "") << text.what;
            if (!text.blank) {
                EXPECT_EQ(refusal, unshowableText) << text.what;
            }
        }
        EXPECT_EQ(field.write("e" + repeated(acute, field.longest - 1)), unshowableText) << "a letter under all marks";
        EXPECT_EQ(field.write(repeated("あ", field.longest + 1)), field.tooLong);
        // A field of one line takes no line feed at all.
        EXPECT_EQ(field.write(lines(field.lines + 1)), field.lines > 1 ? field.tooLong : std::string(unshowableText));
        if (field.lines > 1) {
            EXPECT_NE(field.write(repeated("\n", field.lines - 1)), "") << "line feeds alone";
            EXPECT_EQ(field.write("一行目\r\n二行目"), "") << "a line break of two characters";
        }
        EXPECT_NE(field.write(repeated("\n", 499)), "");

        EXPECT_EQ(field.write("よろしく"), "");
        EXPECT_EQ(field.write(repeated("あ", field.longest)), "");
        // A field counts what a reader sees as one character.
        EXPECT_EQ(field.write(repeated("🇯🇵", field.longest)), "") << "flags";
        EXPECT_EQ(field.write(repeated("🇯🇵", field.longest + 1)), field.tooLong) << "flags";
        EXPECT_EQ(field.write(repeated("🙇\u200D♀️", field.longest)), "") << "joined emoji";
        EXPECT_EQ(field.write(repeated("ශ්\u200Dරී", field.longest / 2)), "") << "Sinhala";
        EXPECT_EQ(field.write(lines(field.lines)), "");
        EXPECT_EQ(field.write("旗\u2002　❤\uFE0F"), "") << "blanks among visible characters";
        for (const std::string_view text : soundTexts)
            EXPECT_EQ(field.write(std::string(text)), "") << text;
        for (const std::string_view text : soundTextsUndrawn)
            if (!field.isName) {
                EXPECT_EQ(field.write(std::string(text)), "") << text;
            }
        EXPECT_EQ(field.write(repeated("👩🏻\u200D❤️\u200D💋\u200D👨🏼", field.longest)), "")
            << "the longest characters";
    }
}

/// A chat's read holds every kept line of its rooms, and each of a device's kept replies one read: so they hold no
/// more than the lines' bounds allow, however the lines are written. Each kept line is at most 40 bytes a character.
TEST_F(WrittenTexts, AChatReadHoldsNoMoreThanItsLinesAllow) {
    struct Chat {
        const char* name;
        std::string request;
        int longest;
        /// The rooms that a read shows and the lines that each keeps.
        int rooms;
        int keptLines;
    };
    const Chat chats[] = {
        {"live chat", "reqcode@308&chatType@1&message@", 130, 3, 50},
        {"earlier chat", "reqcode@4702&message@", 256, 1, 50},
    };
    // What a line holds beside its text: its number, time and kind, its writer's card and name.
    constexpr std::size_t besideEachLine = 1024;
    for (const Chat& chat : chats) {
        SCOPED_TRACE(chat.name);
        const int uid = std::string_view(chat.name) == "live chat" ? live : earlier;
        const std::size_t bound = static_cast<std::size_t>(chat.rooms * chat.keptLines) *
                                  (static_cast<std::size_t>(chat.longest) * 40 + besideEachLine);
        std::size_t read = 0;
        for (int line = 0; line < 8; ++line) {
            // A character piled as high as a request's form lets it.
            (void)ask(uid, chat.request + "क" + repeated("ा", 100'000));
            read = ask(uid, chat.request + repeated("👩🏻\u200D❤️\u200D💋\u200D👨🏼", chat.longest))
                       .json()
                       .size();
        }
        EXPECT_GT(read, 8 * 130 * 35u);
        EXPECT_LE(read, bound);
    }
}

/// Names that pass for the game's own voice, or for another name by letters of another script, and names that would
/// draw wider than their field.
TEST_F(WrittenTexts, ANameMayPassForNoOtherNorOutgrowItsField) {
    const std::pair<std::string, std::string_view> misleading[] = {
        {"Admin", misleadingName},
        {"\u0410dmin", misleadingName}, // a Cyrillic А
        {"Ａｄｍｉｎ", misleadingName},
        {"adm\u0131n", misleadingName}, // a dotless ı
        {"GM", misleadingName},
        {"ｇｍ", misleadingName},
        {"運営", misleadingName},
        {"運営事務局", misleadingName},
        {"システム", misleadingName},
        {"管理者", misleadingName},
        {"營運", misleadingName},
        {"管理員", misleadingName},
        {"系統", misleadingName},
        {"官方", misleadingName},
        {"P\u0430yP\u0430l", misleadingName}, // Cyrillic а among Latin letters: a name of one script to the eye
        // Look-alikes of another script, and digits and letters that pass for the kept letters.
        {"G\u039C", misleadingName},                   // a Greek Mu
        {"\u0391D\u039C\u0399\u039D", misleadingName}, // Greek Α, Μ, Ι, Ν
        {"ADMlN", misleadingName},
        {"ADM1N", misleadingName},
        // Spaces, punctuation, symbols and brackets set aside.
        {"G M", misleadingName},
        {"Ｇ Ｍ", misleadingName},
        {"G.M", misleadingName},
        {"[GM]", misleadingName},
        {"【GM】", misleadingName},
        {"★GM★", misleadingName},
        {"運 営", misleadingName},
        {"運・営", misleadingName},
        {"【運営】", misleadingName},
        {"ゲーム・マスター", misleadingName},
        // A kept name as a word of its own.
        {"公式GM", misleadingName},
        {"運営GM", misleadingName},
        {"運営です", misleadingName},
        {"運営より", misleadingName},
        {"官方客服", misleadingName},
        {"admin01", misleadingName},
        {"GM01", misleadingName},
        {"GM Tom", misleadingName},
        // Kept names as players of both languages spell them.
        {"運營", misleadingName},
        {"运营", misleadingName},
        {"管理员", misleadingName},
        {"系统", misleadingName},
        {"游戏管理员", misleadingName},
        {"うんえい", misleadingName},
        {"しすてむ", misleadingName},
        // A kept name split by a letter that draws as a dot, a prime or an apostrophe, or under marks.
        {"G\u02D1M", misleadingName},
        {"G\uA78FM", misleadingName},
        {"運\uA78F営", misleadingName},
        {"G\u02B9M", misleadingName},
        {"G\u02BCM", misleadingName},
        {"G\u02D9M", misleadingName},
        {"G\u0331M", misleadingName},
        {"G\u0323M", misleadingName},
        {"G\u0332M", misleadingName},
        {"adm\u1ECBn", misleadingName},
        // Small capitals.
        {"\u0262\u1D0D", misleadingName},
        {"\u1D00\u1D05\u1D0D\u026A\u0274", misleadingName},
        // Kana of every kind, with and without the long vowel mark, and kanji half of one script, half of another.
        {"ウンエイ", misleadingName},
        {"ｳﾝｴｲ", misleadingName},
        {"げーむますたー", misleadingName},
        {"ゲームマスタ", misleadingName},
        {"うんえいちーむ", misleadingName},
        {"かんりしゃ", misleadingName},
        {"こうしき", misleadingName},
        {"运営", misleadingName},
        {"運营", misleadingName},
        // The staff's words in English.
        {"System", misleadingName},
        {"Official", misleadingName},
        {"Staff", misleadingName},
        {"Support", misleadingName},
        {"Staff01", misleadingName},
        {"Ai Staff", misleadingName},
    };
    // The same where a name may be as long as a guild's or a union's, and one of two words.
    const std::string_view misleadingOfTwelve[] = {"Moderator", "Game Master", "GAME MASTER", "GameMaster",
                                                   "Support Tom"};
    // A kept name inside a word of its own script is another word; faces and names of every script written today
    // are sound, Tibetan, Mongolian, Cherokee, N'Ko and Yi among them, which the game's fonts show as boxes as they
    // show emoji.
    const std::string_view sound[] = {
        "Dogma",      "Magma",    "GMAN",     "Tom",      "Admiral",   "システムズ", "公式戦", "Gmork",
        "運営委員長", "运营商",   "官方小明", "系统之王", "(´・ω・`)", "(｀・ω・´)", "ʕ•ᴥ•ʔ",  "Systems",
        "Staffy",     "Moderate", "བཀྲ་ཤིས",    "ᠮᠣᠩᠭᠣᠯ",   "ᏣᎳᎩ",       "ߒߞߏ",        "ꆈꌠ",
    };
    const std::string_view soundOfTwelve[] = {"Supporter", "Officially"};
    for (const Field& field : fields()) {
        if (!field.isName) continue;
        SCOPED_TRACE(field.name);
        for (const auto& [name, refusal] : misleading)
            EXPECT_EQ(field.write(name), refusal) << name;
        for (const std::string_view name : sound)
            EXPECT_EQ(field.write(std::string(name)), "") << name;
        if (field.longest >= 12) {
            for (const std::string_view name : misleadingOfTwelve)
                EXPECT_EQ(field.write(std::string(name)), misleadingName) << name;
            for (const std::string_view name : soundOfTwelve)
                EXPECT_EQ(field.write(std::string(name)), "") << name;
        }
        // A phrase in one character, whose width nothing bounds, and ligatures of three letters, which draw wider
        // than the letters that they take the place of.
        EXPECT_EQ(field.write(repeated("\uFDFD", 8)), unshowableText);
        EXPECT_EQ(field.write("\uFDFD"), unshowableText);
        // Signs of a script of the past, which no East Asian width bounds.
        EXPECT_EQ(field.write("\U00010000\U00010001"), unshowableText) << "Linear B";
        EXPECT_EQ(field.write(repeated("\uFB03", field.longest)), field.tooLong);
        EXPECT_EQ(field.write(repeated("\uFB03", field.longest * 2 / 3)), "");
        // Letters of two scripts that pass for no name of one, and a name of full-width letters, are sound.
        EXPECT_EQ(field.write("Дぽ"), "");
        EXPECT_EQ(field.write(repeated("Ｗ", field.longest)), "");
    }
}

/// Texts are kept composed and without soft hyphens, and a name that another guild or union holds is taken in no other
/// form.
TEST_F(WrittenTexts, TextsAreKeptComposedAndNoNamePassesForOneTaken) {
    const std::string decomposed = "Cafe\u0301";
    (void)ask(live, "reqcode@200&name@" + decomposed);
    EXPECT_EQ(server.account(live)["name"].text(), "Café");
    (void)ask(live, fmt::format("reqcode@1716&gid@{}&notice@{}", gid, decomposed));
    EXPECT_EQ(ask(live, "reqcode@1700")["guild_data"]["notice"].text(), "Café");
    (void)ask(earlier, fmt::format("findCase@save&table@mails&key@`id` = ''&values@mid={};data={};open=0", reader,
                                   formEncoded(decomposed)));
    const Record inbox = ask(reader, "findCase@sql&table@mails&fields@data&key@`open` = 0");
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(formDecoded(inbox[1]["data"].text()), "Café");
    // A soft hyphen shows only where a word breaks across lines, which no field does: it is dropped.
    (void)ask(live, "reqcode@200&name@Mit\u00ADtag");
    EXPECT_EQ(server.account(live)["name"].text(), "Mittag");
    (void)ask(live, fmt::format("reqcode@1716&gid@{}&notice@{}", gid, "ソフト\u00ADハイ\u00ADフン"));
    EXPECT_EQ(ask(live, "reqcode@1700")["guild_data"]["notice"].text(), "ソフトハイフン");

    // A guild's name, and a union's, is held in every form that passes for it; other letters make another name.
    const int other = server.makeAccount({.veteran = true});
    ASSERT_EQ(errorOf(ask(other, "reqcode@1701&name@銀河&icon@1&style@1&apply@0&comment@")), "");
    const std::string renamed =
        fmt::format("reqcode@1707&gid@{}&name@", ask(other, "reqcode@1700")["guild_data"]["gid"].integer());
    ASSERT_EQ(errorOf(ask(live, fmt::format("reqcode@1707&gid@{}&name@{}", gid, decomposed))), "");
    const std::string founding = "reqcode@4659&icon@0&check@0&comment@&style@2&guild_name@";
    const int founder = earlierAccount();
    ASSERT_EQ(errorOf(ask(founder, founding + decomposed)), "");
    EXPECT_EQ(ask(founder, "reqcode@4651")["guild_info"]["name"].text(), "Café");
    for (const std::string taken : {"Café", "Cafe\u0301", "CAFÉ", "ＣＡＦＥ\u0301"}) {
        EXPECT_EQ(errorOf(ask(other, renamed + taken)), "その名前はすでに使われています") << taken;
        EXPECT_EQ(errorOf(ask(earlierAccount(), founding + taken)), "その名前はすでに使われています") << taken;
    }
    EXPECT_EQ(errorOf(ask(other, renamed + "Cafe")), "");
    EXPECT_EQ(errorOf(ask(earlierAccount(), founding + "Cafe")), "");
}

/// Letters of one script pass for those of another in capitals, though not always in small letters: Cyrillic ТОМ
/// for TOM, while т and м have no Latin twin. As case makes no other name, neither does that.
TEST_F(WrittenTexts, GuildsAndUnionsOfLookAlikeNamesDoNotStandSideBySide) {
    const std::string founding = "reqcode@4659&icon@0&check@0&comment@&style@2&guild_name@";
    const int other = server.makeAccount({.veteran = true});
    ASSERT_EQ(errorOf(ask(other, "reqcode@1701&name@銀河&icon@1&style@1&apply@0&comment@")), "");
    const std::string renamed =
        fmt::format("reqcode@1707&gid@{}&name@", ask(other, "reqcode@1700")["guild_data"]["gid"].integer());
    const std::pair<std::string, std::string> lookAlikes[] = {
        {"\u0422\u043E\u043E", "Too"}, // Тоо
        {"\u0422\u043E\u0442", "Tot"}, // Тот
        {"\u0422\u041E\u041C", "TOM"}, // ТОМ
        {"mox", "\u043C\u043E\u0445"}, // мох
        // Selectors are set aside: a form of the same character is the same name.
        {"\u2764Team", "\u2764\uFE0FTeam"},
        {"葛城", "葛\U000E0100城"},
    };
    for (const auto& [held, asked] : lookAlikes) {
        SCOPED_TRACE(asked);
        ASSERT_EQ(errorOf(ask(live, fmt::format("reqcode@1707&gid@{}&name@{}", gid, held))), "");
        EXPECT_EQ(errorOf(ask(other, renamed + asked)), "その名前はすでに使われています");
        ASSERT_EQ(errorOf(ask(earlierAccount(), founding + held)), "");
        EXPECT_EQ(errorOf(ask(earlierAccount(), founding + asked)), "その名前はすでに使われています");
    }
}

/// What was taken reaches the others as it was written: the mail's recipient reads it whole, and only it does.
TEST_F(WrittenTexts, ASoundTextIsKeptAsWritten) {
    (void)ask(live, "reqcode@200&name@アイ");
    EXPECT_EQ(server.account(live)["name"].text(), "アイ");
    (void)ask(live, fmt::format("reqcode@1716&gid@{}&notice@集合\n21時", gid));
    EXPECT_EQ(ask(live, "reqcode@1700")["guild_data"]["notice"].text(), "集合\n21時");

    (void)ask(earlier, fmt::format("findCase@save&table@mails&key@`id` = ''&values@mid={};data={};open=0", reader,
                                   formEncoded("また遊ぼう")));
    const Record inbox = ask(reader, "findCase@sql&table@mails&fields@writer,data&key@`open` = 0");
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(formDecoded(inbox[1]["data"].text()), "また遊ぼう");
    EXPECT_EQ(inbox[1]["writer"].integer(), earlier);
    EXPECT_EQ(ask(earlier, "findCase@sql&table@mails&key@`open` = 0").text(), "MISS");
}

/// The server counts a text's characters as the client's fields cut it, so that a field filled to its cap is taken
/// and one character more is refused.
TEST(WrittenCharacters, TheServerCountsAsTheTextFieldsCut) {
    for (const std::string_view text : soundTexts) {
        const int count = characters::count(text);
        std::string kept(text);
        EXPECT_FALSE(checkWrittenText(kept, {.longest = count})) << text;
        kept = text;
        EXPECT_EQ(checkWrittenText(kept, {.longest = count - 1, .tooLong = "too long"}).value_or(Refusal{""}).text,
                  "too long")
            << text;
    }
}

/// The game's own names, of its characters, fairies, rivals, items and stages, are names that a player may bear.
TEST(WrittenNames, TheGamesOwnNamesPassAsNames) {
    int names = 0;
    for (const char* table :
         {"world/masters/chara_master.json", "world/masters/fairy_master.json", "world/masters/avatar_master.json",
          "world/masters/item_master.json", "world/masters/equip_master.json", "world/masters/skills.json",
          "world/masters/gem_master.json", "quest/masters/battle_stage.json", "arena/server/rivals.json"}) {
        std::ifstream file(std::string(TORVA_CONTENT) + "/" + table);
        const Record rows = Record::parse(std::string(std::istreambuf_iterator<char>(file), {}));
        for (const Record& row : rows.values())
            for (const char* field : {"name", "name_tw"}) {
                std::string name = row[field].text();
                if (name.empty()) continue;
                ++names;
                const Refused refusal = checkWrittenText(name, {.longest = 12, .isName = true});
                EXPECT_FALSE(refusal) << table << ": " << name << ": " << refusal->text;
            }
    }
    EXPECT_GT(names, 400);
}

/// Each of the emoji that Unicode recommends, of one code point or of ten, is one character that any text may hold.
TEST(WrittenCharacters, EveryRecommendedEmojiIsOneCharacter) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet recommended;
    recommended.applyIntPropertyValue(UCHAR_RGI_EMOJI, 1, status);
    ASSERT_TRUE(U_SUCCESS(status));
    int emoji = 0;
    for (icu::UnicodeSetIterator each(recommended); each.next(); ++emoji) {
        std::string text;
        each.getString().toUTF8String(text);
        for (const WrittenField& field : {WrittenField{.longest = 1}, WrittenField{.longest = 1, .isName = true}}) {
            std::string kept = text;
            const Refused refusal = checkWrittenText(kept, field);
            EXPECT_FALSE(refusal) << text << ": " << refusal->text;
        }
    }
    EXPECT_GT(emoji, 3000);
}

} // namespace
} // namespace torva::server
