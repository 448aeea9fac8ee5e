/*
 * Checks the small text helpers: the byte-class checks, the placeholders of skill descriptions and
 * the list of status kinds. The first and last work on plain values, while the placeholder test
 * keeps a Game alive around its calls.
 */
#include "old/common/data/status_type.hpp"
#include "old/common/text_utilities.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

// Reduces a check to its offending byte, which is empty when the whole text passes, so that both
// checks fit one table.
std::optional<std::string> offending(const ByteCheck& check) {
    return check.offending;
}

TEST(TextUtilities, ByteClassesGiveTheFirstOffendingByte) {
    struct Case {
        std::string_view text;
        std::optional<std::string> digits;
        std::optional<std::string> alphanumerics;
    };
    // The check works on bytes, not characters: for あ it reports only E3, the first of its three
    // UTF-8 bytes. Empty text has nothing to offend and passes both.
    const Case cases[] = {
        {"123", std::nullopt, std::nullopt},
        {"12a", "a", std::nullopt},
        {"-1", "-", "-"},
        {"", std::nullopt, std::nullopt},
        {"ab_c", "a", "_"},
        {"あ1", std::string(1, '\xE3'), std::string(1, '\xE3')},
    };
    for (const Case& c : cases) {
        // Go by the results, not the names: isHanAlphaNum accepts digits alone, isHanAlpha letters
        // and digits.
        EXPECT_EQ(offending(isHanAlphaNum(c.text)), c.digits) << c.text;
        EXPECT_EQ(offending(isHanAlpha(c.text)), c.alphanumerics) << c.text;
    }
    EXPECT_TRUE(isHanAlphaNum("7"));
}

TEST(TextUtilities, PlaceholdersTakeTheCharacterThenTheShare) {
    Game game;
    // The percent sign comes with the value, and a placeholder whose field is absent stays in the
    // text. A chara without a name to give still replaces the word, leaving nothing before the
    // colon.
    EXPECT_EQ(dis_gsub(Record::map({{"par", 30}}), "攻撃がpar上昇"), "攻撃が30%上昇");
    EXPECT_EQ(dis_gsub(Record::map(), "name par"), "name par");
    EXPECT_EQ(dis_gsub(Record::map({{"chara", 999999}, {"par", 5}}), "name:par"), ":5%");
}

TEST(StatusVocabulary, ListsTheEarlierKindsInTheirOrder) {
    const auto& kinds = getStatusType();
    ASSERT_GE(kinds.size(), 9U);
    std::vector<std::string> remodel;
    for (std::size_t i = 1; i < 7; ++i)
        remodel.push_back(kinds[i].type);
    EXPECT_THAT(remodel, testing::ElementsAre("atk", "def", "hp", "anti_tank", "anti_missile", "guidance"));
    // A kind's number is its index plus one, so an entry put in the middle would renumber those
    // after it.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i].no, static_cast<int>(i) + 1);
    EXPECT_EQ(getStatusType("cost")->name, "消費燃料");
    EXPECT_EQ(getStatusType("fp")->no, 1);
    EXPECT_FALSE(getStatusType("magic_def"));
    EXPECT_TRUE(shownAsBonus(*getStatusType("crit")));
    EXPECT_TRUE(shownAsBonus(*getStatusType("crit_dam")));
    EXPECT_FALSE(shownAsBonus(*getStatusType("guidance")));
}

} // namespace
} // namespace torva::old
