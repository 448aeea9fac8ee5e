#include "old/union/rules/union_rules.hpp"
#include "tests/support/repeated.hpp"

#include <gtest/gtest.h>

namespace torva::old::unions {
namespace {

TEST(UnionTextLimits, CountCharactersAndLinesAsTheMembersSeeThem) {
    const TextLimits limits{.len = 100, .height = 5, .errorText = "too long"};
    // 100 characters, the line feeds among them
    // Appended to a named text: g++ 12 sees the sum of a temporary text and a literal write past its end.
    std::string fourLines(94, 'a');
    fourLines += "\nb\nc\nd";
    struct Case {
        std::string text;
        bool fits;
    } cases[] = {
        {"", true},
        {std::string(100, 'a'), true},
        {std::string(101, 'a'), false},
        {fourLines, true},
        {"a\nb\nc\nd\ne", false},    // five lines
        {"a\r\nb\r\nc\r\nd", true},  // a carriage return is no line of its own
        {repeated("🇯🇵", 100), true}, // a flag is one character
        {std::string(99, 'a') + "🙇\u200D♂️", true},
        {std::string(100, 'a') + "🙇\u200D♂️", false},
        {repeated("あ", 100), true},
        {repeated("あ", 101), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withinLimits(c.text, limits), c.fits) << c.text;
    EXPECT_EQ(withoutReturns("a\r\nb\r"), "a\nb");
}

TEST(UnionComment, ARowShowsOneShortLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"のんびり遊べます", "のんびり遊べます"},
        {"のんびり遊べる方歓迎です", "のんびり遊べる方歓迎です"},
        {"毎日ログインできる方、申請お待ちしています", "毎日ログインできる方、…"},
        {"よろしく\r\nね", "よろしく…"},
        {"毎日ログインできる方🇯🇵🇯🇵🇯🇵🇯🇵", "毎日ログインできる方🇯🇵…"},
    };
    for (const auto& [comment, shown] : cases)
        EXPECT_EQ(commentLine(comment), shown) << comment;
}

TEST(UnionLogout, NamesTheTimeSinceInItsLargestUnit) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {-30, "1分以内"},     {59, "1分以内"},          {60, "2分前"}, {3599, "60分前"}, {24 * 3600, "24時間前"},
        {25 * 3600, "1日前"}, {366 * 86400, "1年以上"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(sinceLogout(seconds), text) << seconds;
}

TEST(UnionLevelProgress, CountsFromTheLevelBelowAndShowsNoSpanAsUnknown) {
    // One row a level, as the master table gives them: no field names the level.
    const Record levels = Record::parse(R"([{"exp":1000,"num":10},{"exp":3000,"num":15},{"exp":3000,"num":20}])");
    const LevelProgress second = levelProgress(levels, 2, 1500);
    EXPECT_EQ(second.text, "500/2000");
    EXPECT_DOUBLE_EQ(second.share, 0.25);
    EXPECT_EQ(levelProgress(levels, 1, 2000).text, "2000/1000"); // no level below: from 0
    EXPECT_DOUBLE_EQ(levelProgress(levels, 1, 2000).share, 1);
    EXPECT_EQ(levelProgress(levels, 3, 3000).text, "-/-"); // a span of 0 must not divide
    EXPECT_EQ(levelProgress(levels, 3, 3000).share, 0);
    EXPECT_EQ(levelProgress(levels, 9, 3000).text, "-/-");
    EXPECT_EQ(capacityOf(levels, 2).integer(), 15);
    EXPECT_TRUE(capacityOf(levels, 9).absent());
}

TEST(UnionItems, NewItemsAddEntriesAndChangeOnlyTheCountOfHeldOnes) {
    Record items = Record::parse(R"({"10011":{"no":10011,"num":5,"itid":10011,"extra":1}})");
    fileNewItems(items, Record::parse(R"([{"no":10011,"num":45,"itid":99},{"no":10003,"num":7,"itid":10003}])"));
    EXPECT_EQ(items[10011]["num"].integer(), 45);
    EXPECT_EQ(items[10011]["itid"].integer(), 10011);
    EXPECT_EQ(items[10011]["extra"].integer(), 1);
    EXPECT_EQ(items[10003]["num"].integer(), 7);
    EXPECT_EQ(items[10003]["itid"].integer(), 10003);
}

TEST(UnionPoll, HoldsOneWaitOutHoweverOftenPollingIsSwitchedOn) {
    PollGate gate;
    EXPECT_FALSE(gate.start()) << "polling starts only once switched on";
    gate.allow();
    EXPECT_TRUE(gate.start());
    gate.allow(); // the board opens while the wait runs
    gate.allow();
    EXPECT_FALSE(gate.start());
    gate.settle();
    EXPECT_TRUE(gate.start()) << "the next wait once the reply is in";
    gate.settle();
    gate.stop();
    EXPECT_FALSE(gate.start()) << "a failed poll stops polling";
}

} // namespace
} // namespace torva::old::unions
