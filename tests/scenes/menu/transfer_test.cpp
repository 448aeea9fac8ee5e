/*
 * Plays both sides of an account transfer through the windows and then checks the screen, the
 * requests sent, the server's account and the saved files. setPassword produces the code on the
 * old device and redeem spends a code on the new one. Where a test needs a second device, it asks
 * the test server directly, so one Game can stand between two accounts. Windows are opened by
 * plain function calls, and settle must follow before anything in them is pressed.
 */
#include "core/loaders.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "platform/clipboard.hpp"
#include "scenes/menu/present_box.hpp"
#include "scenes/menu/rules/transfer.hpp"
#include "scenes/menu/transfer_windows.hpp"
#include "tests/support/game.hpp"

namespace torva::menu {
namespace {

using testing::IsEmpty;

// Pressing the box by name gives it the typing, and the enter key ends the entry. The settle lets
// the outcome of the entry, such as a toast or a cut text, appear before the caller looks.
void enter(Game& game, std::string_view box, std::string_view text) {
    game.pressName(box);
    game.type(text);
    game.key("enter");
    game.settle();
}

/// Gives the code.
std::string setPassword(Game& game, std::string_view password) {
    // The window is opened here, so callers need no window of their own. Pressing the code copies
    // it, which is why the result is read from the clipboard and not from the screen.
    newInheritingWindow();
    game.settle();
    enter(game, "transferPassword", password);
    game.press("設定する");
    game.pressName("transferCode");
    return clipboard::text();
}

// Returns right after the last press without settling, so a caller checks what stands on the
// screen at that moment.
void redeem(Game& game, std::string_view code, std::string_view password) {
    newInheritingDoneWindow();
    game.settle();
    enter(game, "transferCode", code);
    enter(game, "transferPassword", password);
    game.press("データ引き継ぎ実行");
}

TEST(Transfer, ThePasswordIsCutCheckedAndNeverShown) {
    Game game;
    newInheritingWindow();
    game.settle();
    (void)game.requests();
    // The space makes the entry invalid. All nine characters, the space included, are still drawn
    // as nine marks, so the player sees the length but not the letters.
    enter(game, "transferPassword", "pass word");
    EXPECT_TRUE(game.shows("半角英数字以外は設定できません") && game.shows("●●●●●●●●●"));
    EXPECT_FALSE(game.shows("pass"));
    game.press("設定する");
    // The requests made while the window opened were read and dropped before typing, so an empty
    // list here means that the press on the button sent nothing.
    EXPECT_THAT(game.requests(), IsEmpty());

    // Twenty characters go in and sixteen come out: the request ends at "012345", with the last
    // four cut off.
    setPassword(game, "abcdefghij0123456789");
    EXPECT_THAT(game.requests(), testing::Contains("reqcode@107&type@setpass&pass@abcdefghij012345"));
}

TEST(Transfer, APasswordTooShortIsToastedAndNotSet) {
    Game game;
    newInheritingWindow();
    game.settle();
    // Five characters, one below the least of six that the toast names.
    enter(game, "transferPassword", "abc12");
    game.press("設定する");
    game.settle();
    EXPECT_TRUE(game.shows("パスワードは6文字以上で入力してください"));
    EXPECT_FALSE(game.shows("データ引継ぎ用の\nパスワードを設定しました"));
    // The missing hash proves that the server kept nothing, which the toast alone would not show.
    EXPECT_TRUE(game.server().account(game.uid())["features"]["transfer"]["password_hash"].absent());
    // The window stays, and a longer password is set from it.
    enter(game, "transferPassword", "abc123");
    game.press("設定する");
    game.settle();
    EXPECT_TRUE(game.server().account(game.uid())["features"]["transfer"]["password_hash"].present());
}

TEST(Transfer, TheCodesRowStandsInsideThePanelOnBothScreens) {
    Game game;
    for (const TransferLayout& layout : {landscapeTransfer, portraitTransfer}) {
        newInheritingWindow(layout);
        game.settle();
        const Bounds panel = game.findName("transferPanel").contentBounds();
        const Bounds renew = game.findName("transferRenew").contentBounds();
        const Bounds code = game.findName("transferCode").contentBounds();
        // The row needs 6 units of clearance from the panel's edge on either side, and the code
        // must end before the renew button begins. The panel's width is printed on failure because
        // it tells which of the two layouts broke.
        constexpr double frame = 6;
        EXPECT_LE(renew.right, panel.right - frame) << layout.panelWidth;
        EXPECT_LT(code.right, renew.left) << layout.panelWidth;
        EXPECT_GE(code.left, panel.left + frame) << layout.panelWidth;
    }
}

/// The hint under the password box names the least and the most letters, on the live screen and on the earlier one,
/// and the server takes a password of the least and refuses one shorter.
TEST(Transfer, TheHintNamesTheLengthsThatTheServerTakesOnBothScreens) {
    Game game;
    for (const TransferLayout& layout : {landscapeTransfer, portraitTransfer}) {
        newInheritingWindow(layout);
        game.settle();
        const Node hint = game.findText("6〜16文字の半角英数字");
        ASSERT_TRUE(hint.alive()) << layout.panelWidth;
        const Bounds shown = hint.contentBounds();
        const Bounds panel = game.findName("transferPanel").contentBounds();
        EXPECT_TRUE(panel.contains({shown.left, shown.top}) && panel.contains({shown.right, shown.bottom}))
            << layout.panelWidth;
    }
    // Built from the shared constant, so the server's limit is tested against the one that the
    // client uses. Dropping the first letter gives a password exactly one too short. The refused
    // one is sent first, so the later success cannot be mistaken for its result.
    const std::string least(shortestTransferPassword, 'a');
    EXPECT_FALSE(game.server().ask(game.uid(), "reqcode@107&type@setpass&pass@" + least.substr(1))["result"].is("ok"));
    EXPECT_TRUE(game.server().ask(game.uid(), "reqcode@107&type@setpass&pass@" + least)["result"].is("ok"));
}

TEST(Transfer, TheRightPasswordBringsTheAccountAndAWrongOneChangesNothing) {
    Game game;
    const int own = game.uid();
    const int other = game.server().makeAccount({.device = "OLD"});
    game.server().ask(other, "reqcode@107&type@setpass&pass@right1");
    const std::string code = game.server().ask(other, "reqcode@107&type@check")["inheritingCode"].text();

    // The "&" also separates the fields of a request, so such a password has to be stopped with
    // its own message.
    redeem(game, code, "a&b");
    EXPECT_TRUE(game.shows("使用できない文字が含まれています"));
    redeem(game, code, "wrong");
    EXPECT_FALSE(game.shows("wrong"));
    // Both the identity in memory and the saved one must still be the player's own after the two
    // failed tries.
    EXPECT_EQ(UID(), own);
    EXPECT_EQ(loadSavedText(perServer("uid")), std::to_string(own));

    redeem(game, code, "right1");
    // Success drops the identity in memory and leaves the other account's number in the saved
    // file, from which the next start can take it.
    EXPECT_EQ(UID(), -1);
    EXPECT_EQ(loadSavedText(perServer("uid")), std::to_string(other));
    // The logo scene has to be registered before OK is pressed, since that press leads there.
    gm().add<Scene>("mode_logo");
    game.press("OK");
    EXPECT_EQ(game.scene(), "mode_logo");
}

/// A code that wrong passwords have closed says so as the transfer's other refusals do, and brings nothing, though the
/// server has written the count.
TEST(Transfer, ACodeClosedByWrongPasswordsSaysSoAndBringsNothing) {
    Game game;
    const int own = game.uid();
    const int other = game.server().makeAccount({.device = "OLD"});
    game.server().ask(other, "reqcode@107&type@setpass&pass@right1");
    const std::string code = game.server().ask(other, "reqcode@107&type@check")["inheritingCode"].text();
    // Five wrong tries from another device close the code. The right password that follows must
    // then fail as well.
    for (int miss = 0; miss < 5; ++miss)
        game.server().ask(-1, "reqcode@108&pass@wrong&oudid@GUESSER&code@" + code);

    redeem(game, code, "right1");
    EXPECT_TRUE(game.shows("この引き継ぎコードはあと15分使えません"));
    EXPECT_FALSE(game.shows("データ引き継ぎが完了しました"));
    EXPECT_EQ(UID(), own);
    EXPECT_EQ(loadSavedText(perServer("uid")), std::to_string(own));
    EXPECT_EQ(loadSavedText(perServer("uuid")), setting().oudid);
}

TEST(Transfer, TheOldDeviceIsRefusedAtOnceAndSentToTheLogo) {
    Game game;
    gm().add<Scene>("mode_logo");
    // The code is made first and the present box opened after it, so the old device still has a
    // working window on the screen when the account moves away.
    const std::string code = setPassword(game, "right1");
    game.pressName("back");
    presentWindow({});
    game.settle();
    // The new device redeems the code straight on the server, and the old one hears nothing of it
    // until its own next request.
    ASSERT_TRUE(game.server().ask(-1, "reqcode@108&pass@right1&oudid@NEW&code@" + code)["code"].is(0));

    game.press("一括受取");
    EXPECT_TRUE(game.shows("別の端末に引き継がれました"));
    // The three presents are still in the box, so the refused claim gave nothing away.
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@2004")["present_count"].integer(), 3);
    LoadMasterData(gm().visit());
    game.settle();
    EXPECT_EQ(game.scene(), "mode_logo");
}

} // namespace
} // namespace torva::menu
