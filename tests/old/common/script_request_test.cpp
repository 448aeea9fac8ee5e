#include "old/common/earlier_state.hpp"
#include "old/common/script_request.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(ScriptBody, PutsTheOperationAndTheAccountFirstAndKeepsTypedTextFromAddingItems) {
    Game game;
    earlier().AID = 5;
    EXPECT_EQ(ScriptBody("mainStatus").str(), "t@mainStatus&mid@5");
    EXPECT_EQ(ScriptBody("sell").item("type", "eq").item("check", 1).str(), "t@sell&mid@5&type@eq&check@1");
    EXPECT_EQ(ScriptBody("chat").text("messe", "やあ").str(), "t@chat&mid@5&messe@やあ");
    EXPECT_EQ(ScriptBody("chat").text("messe", "a&mid@9").str(), "t@chat&mid@5");
    EXPECT_EQ(ScriptBody::raw("viplv@3").item("mid", 5).str(), "viplv@3&mid@5");
    EXPECT_TRUE(holdsSeparators("a@b"));
    EXPECT_FALSE(holdsSeparators("名前"));
}

} // namespace
} // namespace torva::old
