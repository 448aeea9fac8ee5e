#include "core/game_state.hpp"
#include "core/upcalls.hpp"
#include "scenes/common/account_windows.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/title/saved_state.hpp"
#include "tests/scenes/title/title_game.hpp"

namespace torva::title {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

void enter(TitleGame& game, std::string_view box, std::string_view text) {
    game.pressName(box);
    game.type(text);
    game.key("enter");
    game.settle();
}

constexpr std::string_view identifierForm = "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[0-9A-F]{4}-[0-9A-F]{12}-[0-9]{10}";
constexpr std::string_view movedAway = "別の端末に引き継がれました";
constexpr std::string_view damagedNotice = "アカウント情報が壊れている";

/// What may become of the saved identifier of a veteran's device. A space at either end does not reach the server in
/// the header, which names the device to every request after the login.
std::string damage(std::string_view kind, const std::string& identifier) {
    if (kind == "truncated") return identifier.substr(0, 20);
    if (kind == "garbled") return std::string("\xff\xfe\x01 ", 4) + identifier.substr(3) + "&uid@1";
    if (kind == "padded") return identifier + " ";
    if (kind == "indented") return " " + identifier;
    if (kind == "kept") return identifier;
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
    for (const char* kind : {"truncated", "garbled", "emptied", "padded", "indented"}) {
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

/// The new identifier is the one that the transfer names the device by, in its body and in its header alike.
TEST(DeviceIdentifier, ADamagedOneGivesWayToTheAccountOfTheTransferCode) {
    for (const char* kind : {"garbled", "padded"}) {
        SCOPED_TRACE(kind);
        TitleGame game;
        const int former = game.uid();
        game.server().ask(former, "reqcode@107&type@setpass&pass@right1");
        const std::string code = game.server().ask(former, "reqcode@107&type@check")["inheritingCode"].text();
        logInDamaged(game, kind);
        game.press("引き継ぐ");
        game.settle();
        enter(game, "transferCode", code);
        enter(game, "transferPassword", "right1");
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
}

/// A device with no account yet whose identifier cannot reach the server as it stands is refused at its first login,
/// and its new start goes on under a sound identifier, where it would otherwise make an account that no later
/// request could use.
TEST(DeviceIdentifier, OneThatCannotReachTheServerAsItStandsGivesWayAtAFirstStart) {
    TitleGame game;
    saveAccountNumber("-1");
    logInDamaged(game, "padded");
    ASSERT_TRUE(game.shows(damagedNotice));
    game.press("新しく始める");
    game.press("はい");
    game.wait(2000);
    game.settle();
    EXPECT_THAT(loadSavedText(perServer("uuid")), MatchesRegex(std::string(identifierForm)));
    EXPECT_GT(UID().value_or(-1), 0);
    EXPECT_EQ(savedAccount(), std::to_string(UID().value_or(-1)));
    EXPECT_EQ(tutorialState(), 0);
    EXPECT_FALSE(game.shows("この端末"));
}

/// An identifier of another form than ours, as an older client or another platform may have saved it, is the device's
/// name: the title logs in with it and the transfer binds the account to it.
TEST(DeviceIdentifier, OneOfAnotherFormIsKeptByTheTitleAndTheTransfer) {
    TitleGame game;
    const int own = game.server().makeAccount({.device = "u-1"});
    dataSaveSys(perServer("uuid"), "u-1");
    saveAccountNumber(std::to_string(own));
    game.logIn();
    ASSERT_EQ(game.scene(), "mode_home");
    EXPECT_EQ(UID(), own);

    const int other = game.server().makeAccount({.device = "OLD"});
    game.server().ask(other, "reqcode@107&type@setpass&pass@right1");
    const std::string code = game.server().ask(other, "reqcode@107&type@check")["inheritingCode"].text();
    game.openTitle();
    (void)game.requests();
    upcalls<AccountWindows>().newInheritingDoneWindow();
    game.settle();
    enter(game, "transferCode", code);
    enter(game, "transferPassword", "right1");
    game.press("データ引き継ぎ実行");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("&oudid@u-1")));
    EXPECT_EQ(loadSavedText(perServer("uuid")), "u-1");
    EXPECT_EQ(savedAccount(), std::to_string(other));
}

/// A saved number of another device's account leads to the device's own account; on a device that holds none the
/// title says what is wrong and offers a new start, which keeps the sound identifier, or the transfer.
TEST(DeviceIdentifier, ANumberOfAnotherDevicesAccountLeadsToTheDevicesOwnOrToTheChoice) {
    TitleGame game;
    const int own = game.uid();
    const int other = game.server().makeAccount({.device = "OTHER"});
    saveAccountNumber(std::to_string(other));
    game.logIn();
    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_EQ(UID(), own);
    EXPECT_EQ(savedAccount(), std::to_string(own));

    constexpr std::string_view stranger = "00000000-0000-4000-8000-000000000000-1750000000";
    dataSaveSys(perServer("uuid"), stranger);
    saveAccountNumber(std::to_string(other));
    logInDamaged(game, "kept");
    EXPECT_TRUE(game.shows("この端末のものではありません"));
    EXPECT_FALSE(game.shows(movedAway));
    game.press("新しく始める");
    game.press("はい");
    game.wait(2000);
    game.settle();
    EXPECT_EQ(loadSavedText(perServer("uuid")), stranger);
    EXPECT_THAT(savedAccount(), Not(AnyOf(std::to_string(own), std::to_string(other), "-1")));
    EXPECT_EQ(tutorialState(), 0);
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
