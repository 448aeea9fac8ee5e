/*
 * Checks the text form of a script request, then sends requests from an open scene and checks that
 * each is answered once with a decoded record. Transport faults and refusals take the same path as
 * a good reply, so callers need to look only at its result.
 */
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

TEST(ScriptBody, PutsTheOperationAndTheAccountFirstAndKeepsTypedTextFromAddingItems) {
    Game game;
    earlier().AID = 5;
    EXPECT_EQ(ScriptBody("mainStatus").str(), "t@mainStatus&mid@5");
    EXPECT_EQ(ScriptBody("sell").item("type", "eq").item("check", 1).str(), "t@sell&mid@5&type@eq&check@1");
    EXPECT_EQ(ScriptBody("chat").text("messe", "やあ").str(), "t@chat&mid@5&messe@やあ");
    // The separators would read as a second mid item, so the whole text item is left out, not
    // escaped.
    EXPECT_EQ(ScriptBody("chat").text("messe", "a&mid@9").str(), "t@chat&mid@5");
    // A raw body adds neither operation nor account; the account is here only because it is given
    // as an item.
    EXPECT_EQ(ScriptBody::raw("viplv@3").item("mid", 5).str(), "viplv@3&mid@5");
    EXPECT_TRUE(holdsSeparators("a@b"));
    EXPECT_FALSE(holdsSeparators("名前"));
}

class ScriptRequest : public EarlierGame {};

TEST_F(ScriptRequest, AnswersOnceDecodedAndAFailureArrivesAsAnError) {
    std::vector<Record> replies;
    // Gives an empty record unless exactly one reply came, so a lost or doubled reply fails the
    // checks on its result.
    const auto ask = [&] {
        replies.clear();
        retryGetDBdata(gm().visit(), "playerdata_proc.php", ScriptBody("mainStatus"),
                       [&](const Record& reply) { replies.push_back(reply); });
        EXPECT_TRUE(loading::running());
        game.settle();
        EXPECT_FALSE(loading::running());
        return replies.size() == 1 ? replies[0] : Record();
    };
    game.open("old.probe");
    EXPECT_TRUE(succeeded(ask()));
    EXPECT_GT(replies[0]["money"].integer(), 0);
    EXPECT_THAT(game.requests(), testing::ElementsAre(fmt::format("playerdata_proc.php t@mainStatus&mid@{}", aid())));

    // A refusal, an empty body, JSON that is no object, a status of 500 and a lost connection must
    // all look alike to the caller.
    for (const server::Fault& fault :
         {server::Fault{.body = R"({"result":"error","info":"x","messe":"だめ"})"}, server::Fault{.body = ""},
          server::Fault{.body = "[1]"}, server::Fault{.status = 500}, server::Fault{.dropsConnection = true}}) {
        game.server().setScriptFault("playerdata_proc.php", fault);
        const Record reply = ask();
        EXPECT_TRUE(reply["result"].is("error")) << fault.body;
        EXPECT_FALSE(succeeded(reply));
    }
    EXPECT_EQ(game.requests().size(), 5); // A dropped connection is sent again, but heard of once.
}

TEST_F(ScriptRequest, ARefusalOfTheServerCarriesItsReasonAndText) {
    game.open("old.probe");
    Record reply;
    // No fault is set: the server itself turns these flags down.
    retryGetDBdata(gm().visit(), "tutorial.php", ScriptBody("flagsSave").item("flags", "a]"),
                   [&](const Record& decoded) { reply = decoded; });
    game.settle();
    EXPECT_TRUE(reply["result"].is("error"));
    EXPECT_FALSE(reply["messe"].text().empty());
}

} // namespace
} // namespace torva::old
