/*
 * Checks the text helpers for splitting, cutting, number grouping and date search, whose positions
 * count characters from 1.
 */
#include "base/text_tools.hpp"

#include <gmock/gmock.h>

namespace torva {
namespace {

using testing::ElementsAre;

TEST(TextTools, SplitKeepsEmptyPiecesAndReadsEscapes) {
    // The percent sign escapes the dot, which then splits as a plain character.
    EXPECT_THAT(split("1.0.6", "%."), ElementsAre("1", "0", "6"));
    EXPECT_THAT(split("炎・水・", "・"), ElementsAre("炎", "水", ""));
    EXPECT_EQ(stringCount("a\nb\n", "\n"), 2);
}

TEST(TextTools, CutsByCharacterFromEitherEnd) {
    // Both ends are included, negative ones count from the end, and 0 is taken as 1.
    const std::tuple<int, int, const char*> cases[] = {{2, 2, "い"}, {-1, -1, "う"}, {1, 10, "あいう"},
                                                       {0, 1, "あ"}, {3, 2, ""},     {9, 12, ""}};
    for (const auto& [first, last, expected] : cases)
        EXPECT_EQ(utf8sub("あいう", first, last), expected) << first << ".." << last;
}

TEST(TextTools, GroupsThousandsAndRoundsHalvesUp) {
    // Halves go toward the larger number, so -2.5 gives -2. Rounding comes before grouping, as
    // 999.5 shows, and -0.2 loses its sign.
    const std::pair<double, const char*> cases[] = {{1e6, "1,000,000"}, {999, "999"}, {-1000, "-1,000"}, {2.5, "3"},
                                                    {-2.5, "-2"},       {-0.2, "0"},  {999.5, "1,000"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(number_format(value), expected);
    EXPECT_EQ(number_format(-1234.5, {.decimals = 2, .prefix = "$", .negative = "()"}), "($1,234.50)");
}

TEST(TextTools, FindsADateTimeInsideAText) {
    EXPECT_EQ(strtotime("第2期 2019-05-01 12:00:30 まで"), toTimestamp({2019, 5, 1, 12, 0, 30}));
    // A date without a time does not count as a find.
    EXPECT_EQ(strtotime("2019-05-01"), 0);
}

} // namespace
} // namespace torva
