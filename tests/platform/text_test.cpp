#include "display_fixture.hpp"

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

TEST_F(Text, FallsBackGlyphByGlyphInEveryFont) {
    for (const char* font : {"", "mplus-2p-heavy", "cwtexhei-zhonly", "not installed"}) {
        EXPECT_TRUE(canDraw("【※★％】図鑑體\n", font)) << font;
        EXPECT_FALSE(canDraw("\U0001F600", font)) << font;
        EXPECT_NEAR(measureText("【図體】", {.font = font, .size = 10}).width, 40, 3) << font;
    }
    EXPECT_EQ(measureText("a\xff", {}), measureText("a\uFFFD", {}));
}

} // namespace
} // namespace torva
