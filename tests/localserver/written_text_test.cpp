#include "localserver/frame/written_text.hpp"
#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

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
    {"variation selector alone", "\uFE0F", true},
};

/// One field that a player writes and others read, written through its request.
struct Field {
    std::string name;
    int longest;
    int lines;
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
    Field field(std::string name, int longest, int lines, int uid, std::string request) {
        return {std::move(name), longest, lines,
                [=, this](const std::string& text) { return errorOf(ask(uid, request + text)); }};
    }

    std::vector<Field> fields() {
        const std::string guild = fmt::format("reqcode@1707&gid@{}&", gid);
        return {
            field("live name", 8, 1, live, "reqcode@200&name@"),
            field("earlier name", 8, 1, earlier, "reqcode@4003&name@"),
            field("live chat", 130, 1, live, "reqcode@308&chatType@1&message@"),
            field("guild name", 12, 1, live, guild + "name@"),
            field("guild comment", 500, 20, live, guild + "comment@"),
            field("guild notice", 285, 20, live, fmt::format("reqcode@1716&gid@{}&notice@", gid)),
            field("earlier chat", 256, 5, earlier, "reqcode@4702&message@"),
            // A founder is in a union from then on: the next founds with an account of its own.
            {"union name", 12, 1,
             [this, founder = earlierAccount()](const std::string& text) mutable {
                 const std::string refusal =
                     errorOf(ask(founder, "reqcode@4659&icon@0&check@0&comment@&style@2&guild_name@" + text));
                 if (refusal.empty()) founder = earlierAccount();
                 return refusal;
             }},
            field("union comment", 100, 4, earlier, "reqcode@4654&icon@1&check@0&style@2&comment@"),
            field("union board", 100, 4, earlier, "reqcode@4692&message@"),
            field("union notice", 100, 4, earlier, "reqcode@4694&notice@"),
            {"mail", 100, 5,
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
        EXPECT_NE(field.write(repeated("あ", field.longest + 1)), "");
        EXPECT_NE(field.write(lines(field.lines + 1)), "");
        if (field.lines > 1) {
            EXPECT_NE(field.write(repeated("\n", field.lines - 1)), "") << "line feeds alone";
            EXPECT_EQ(field.write("一行目\r\n二行目"), "") << "a line break of two characters";
        }
        EXPECT_NE(field.write(repeated("\n", 499)), "");

        EXPECT_EQ(field.write("よろしく"), "");
        EXPECT_EQ(field.write(repeated("あ", field.longest)), "");
        EXPECT_EQ(field.write(lines(field.lines)), "");
        EXPECT_EQ(field.write("旗\u2002　の\uFE0F"), "") << "blanks among visible characters";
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

} // namespace
} // namespace torva::server
