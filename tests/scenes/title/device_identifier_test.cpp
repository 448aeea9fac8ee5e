#include "core/game_state.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/scenes/title/title_game.hpp"

namespace torva::title {
namespace {

using testing::MatchesRegex;

constexpr std::string_view identifierForm = "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[0-9A-F]{4}-[0-9A-F]{12}-[0-9]{10}";
constexpr std::string_view movedAway = "別の端末に引き継がれました";
constexpr std::string_view damagedNotice = "アカウント情報が壊れている";

/// What may become of the saved identifier of a veteran's device.
std::string damage(std::string_view kind, const std::string& identifier) {
    if (kind == "truncated") return identifier.substr(0, 20);
    if (kind == "garbled") return std::string("\xff\xfe\x01 ", 4) + identifier.substr(3) + "&uid@1";
    return "";
}

/// Logs in from the title with the identifier damaged, where the player is told so.
void logInDamaged(TitleGame& game, std::string_view kind) {
    dataSaveSys(perServer("uuid"), damage(kind, loadSavedText(perServer("uuid"))));
    game.openTitle();
    game.pressName("start");
    game.settle();
}

TEST(DeviceIdentifier, ADamagedOneIsToldAndTheNewStartMakesAnAccountOfItsOwn) {
    for (const char* kind : {"truncated", "garbled", "emptied"}) {
        SCOPED_TRACE(kind);
        TitleGame game;
        const int former = game.uid();
        logInDamaged(game, kind);
        EXPECT_TRUE(game.shows(damagedNotice));
        EXPECT_FALSE(game.shows(movedAway));

        // A restart before the choice tells it again.
        game.restartAtLogo();
        ASSERT_TRUE(game.reaches("mode_title"));
        game.wait(1500);
        game.pressName("start");
        game.settle();
        ASSERT_TRUE(game.shows(damagedNotice));

        game.press("新しく始める");
        game.press("いいえ");
        ASSERT_TRUE(game.shows(damagedNotice)) << "declining the new start asks again";
        game.press("新しく始める");
        game.press("はい");
        game.wait(2000);
        game.settle();
        EXPECT_THAT(loadSavedText(perServer("uuid")), MatchesRegex(std::string(identifierForm)));
        EXPECT_NE(savedAccount(), std::to_string(former));
        EXPECT_EQ(tutorialState(), 0);
        EXPECT_TRUE(game.server().account(former).present()) << "the former account waits for its transfer code";
        EXPECT_FALSE(game.shows(damagedNotice));
    }
}

TEST(DeviceIdentifier, ADamagedOneGivesWayToTheAccountOfTheTransferCode) {
    TitleGame game;
    const int former = game.uid();
    game.server().ask(former, "reqcode@107&type@setpass&pass@right");
    const std::string code = game.server().ask(former, "reqcode@107&type@check")["inheritingCode"].text();
    logInDamaged(game, "garbled");
    game.press("引き継ぐ");
    game.settle();
    for (const auto& [box, text] :
         {std::pair{"transferCode", code}, std::pair{"transferPassword", std::string("right")}}) {
        game.pressName(box);
        game.type(text);
        game.key("enter");
        game.settle();
    }
    game.press("データ引き継ぎ実行");
    game.press("OK");
    ASSERT_TRUE(game.reaches("mode_title"));
    EXPECT_THAT(loadSavedText(perServer("uuid")), MatchesRegex(std::string(identifierForm)));
    game.wait(1500);
    game.start();
    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_EQ(UID(), former);
    EXPECT_EQ(savedAccount(), std::to_string(former));
}

TEST(DeviceIdentifier, ASoundOneHearsTheServersRefusal) {
    TitleGame game;
    game.openTitle();
    game.answerOnce(102, R"({"error_data":{"error_code":1,"error_msg":"このアカウントは使えません"}})");
    game.pressName("start");
    game.settle();
    EXPECT_TRUE(game.shows("このアカウントは使えません"));
    EXPECT_FALSE(game.shows(damagedNotice));
}

} // namespace
} // namespace torva::title
