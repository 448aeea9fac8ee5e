#include "base/utf8.hpp"
#include "display_fixture.hpp"
#include "platform/native/ruler.hpp"
#include "platform/text/fonts.hpp"

namespace torva {
namespace {

using Text = DisplayFixture;

TEST_F(Text, WrapsByJapaneseRulesAndAtSpaces) {
    const std::vector<std::pair<std::string, int>> lineCounts{{"", 1},
                                                              {"あいうえ", 1},
                                                              {"あいうえおかきく", 2},
                                                              {"あいうえ。かきく", 3},
                                                              {"あいう「おかきく", 3},
                                                              {"あ\r\n\nい", 3},
                                                              {"mm mmm mm", 3},
                                                              {"mmmmmm", 2}};
    for (const auto& [text, lines] : lineCounts)
        EXPECT_EQ(measureText(text, {.size = 10, .width = 40}), (Size{40, 12.5 * lines})) << text;
}

/// Pages and text fields break their lines by character, under the same rules as the texts above.
TEST_F(Text, PagesAndFieldsWrapByTheSameRules) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"あいうえ」かき", {"あいう", "え」かき"}},
        {"あいう「えお", {"あいう", "「えお"}},
        {"あいうえ。", {"あいう", "え。"}},
        {"mm mmm mm", {"mm ", "mmm ", "mm"}},
        {"mmmmmm", {"mmmm", "mm"}},
        {"あ\nい", {"あ", "い"}}};
    for (const auto& [text, expected] : cases) {
        native::Ruler ruler(10);
        const std::u32string characters = utf8::decode(text);
        std::vector<std::string> lines;
        for (const native::Line line : ruler.wrap(characters, 40))
            lines.push_back(utf8::encode(std::u32string_view(characters).substr(line.begin, line.end - line.begin)));
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(Text, FallsBackGlyphByGlyphInEveryFont) {
    for (const char* font : {"", "mplus-2p-heavy", "cwtexhei-zhonly", "not installed"}) {
        EXPECT_TRUE(canDraw("【※★％】図鑑體\n", font)) << font;
        EXPECT_FALSE(canDraw("\U0001F600", font)) << font;
        EXPECT_NEAR(measureText("【図體】", {.font = font, .size = 10}).width, 40, 3) << font;
    }
    EXPECT_EQ(measureText("a\xff", {}), measureText("a\uFFFD", {}));
}

TEST_F(Text, GivesTheKanaTheirFontsWeight) {
    detail::Fonts fonts;
    const detail::Face* kana = fonts.faceFor(U'\u30ED', "mplus-2p-heavy");
    for (const char32_t character : std::u32string_view{U"\u30FC\u30FB\u3042"})
        EXPECT_EQ(fonts.faceFor(character, "mplus-2p-heavy"), kana);
    // A Japanese word, a long vowel mark or a Japanese kanji such as 戦 among Chinese characters comes from the same
    // face as they, so that it neither stands out of its word nor falls apart into small letters.
    const detail::Face* chinese = fonts.faceFor(U'\u6230', "cwtexhei-zhonly");
    for (const char32_t character : std::u32string_view{U"\u30FC\u6226\u30C8\u3092\u9AD4"})
        EXPECT_EQ(fonts.faceFor(character, "cwtexhei-zhonly"), chinese);
}

} // namespace
} // namespace torva
