/*
 * Plays the scenes beside the main way in: the help menu of the title, the maintenance notice and
 * the prologue with its own name entry. The menu tests open the title anew for each entry, so one
 * test can choose several in a row and log in between them.
 */
#include "core/settings.hpp"
#include "platform/files.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/scenes/title/title_game.hpp"

namespace torva::title {
namespace {

using testing::Contains;
using testing::IsEmpty;

void choose(TitleGame& game, std::string_view entry) {
    game.openTitle();
    game.pressImage("image/ui/help_btn.png");
    game.press(entry);
}

// Two confirmations come before the last question, whose answer alone decides whether the account
// is deleted.
void startOver(TitleGame& game, std::string_view lastAnswer) {
    choose(game, "はじめから");
    game.press("はい");
    game.press("はい");
    game.press(lastAnswer);
}

TEST(HelpMenu, StartingOverForgetsTheAccountOnlyOnceTheServerHas) {
    TitleGame game;
    const std::string account = savedAccount();
    startOver(game, "いいえ");
    EXPECT_EQ(savedAccount(), account);

    // The refusal is used up by the attempt that follows, so the third attempt reaches the real
    // handler. Until then the saved number must stay, or the player would lose an account that the
    // server still has.
    game.refuse(9000, "削除できません");
    startOver(game, "削除する");
    EXPECT_TRUE(game.shows("削除できません"));
    EXPECT_EQ(savedAccount(), account);

    startOver(game, "削除する");
    // The number -1 stands for no account, so the next start makes a new one with the tutorial at
    // 0.
    EXPECT_EQ(savedAccount(), "-1");
    ASSERT_TRUE(game.reaches("mode_title_message") && game.reaches("mode_title"));
    game.wait(1500);
    game.start();
    EXPECT_EQ(tutorialState(), 0);
}

TEST(HelpMenu, ClearsTheCachesAndOffersTheDownloadsAgain) {
    TitleGame game;
    // Puts a file into the caches, so that the empty folder below proves a deletion.
    dataSaveSys("banner.png", "x", Folder::Caches);
    choose(game, "キャッシュクリア");
    EXPECT_TRUE(game.shows("キャッシュを削除しました"));
    EXPECT_THAT(files::list("", Folder::Caches), IsEmpty());
    // The entry for skipping the tutorial belongs to the sandbox and must not be offered here.
    EXPECT_FALSE(game.shows("チュートリアルスキップ"));

    choose(game, "リソース修復");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains("reqcode@101&conditions@1=0,2=0,9=0,"));
    EXPECT_TRUE(game.shows("のデータをダウンロードします"));
}

TEST(HelpMenu, ASandboxSkipsTheTutorialAndSwitchesAccounts) {
    TitleGame game{{.tutorialState = 20, .sandbox = true}};
    choose(game, "チュートリアルスキップ");
    game.logIn();
    EXPECT_EQ(tutorialState(), 1000);

    const int other = game.server().makeAccount({.name = "ほか"});
    choose(game, "アカウント切り替え");
    // The field for the account number lies 25 above the centre of the screen.
    game.press(screen::center + Point{0, -25});
    game.type(std::to_string(other));
    game.press("変更");
    game.logIn();
    EXPECT_EQ(USER_DATA()["name"].text(), "ほか");
}

TEST(Maintenance, ShowsTheMessageAndCanBeLeft) {
    TitleGame game;
    game.open("mode_maintenance");
    EXPECT_TRUE(game.shows("終了までしばらくお待ちください"));
    // The label must end above the lower edge, or the player could not leave by it.
    EXPECT_LT(game.findText("タイトル").contentBounds().bottom, screen::height);
    game.tap("タイトル");
    EXPECT_TRUE(game.reaches("mode_logo"));
}

TEST(Prologue, IsReadToItsEndAndThenRegistersAName) {
    TitleGame game;
    game.open("mode_prologue");
    game.press(screen::center);
    ASSERT_TRUE(game.until([&] { return game.shows("Tap Next Scene"); }));
    EXPECT_LT(game.findText("Tap Next Scene").contentBounds().bottom, screen::height);
    game.tap(screen::center);
    game.wait(7300);
    // The button is still missing after 7300 ms and has to be there 400 ms later, which bounds its
    // appearance from both sides.
    EXPECT_FALSE(game.shows("決定"));
    game.wait(400);

    // The first press comes with no name typed, so it brings the notice and leaves the entry open.
    game.press("決定");
    EXPECT_TRUE(game.shows("名前を入力してください"));
    game.wait(5000);
    game.press(screen::center + Point{0, -20});
    game.type("ユウ");
    game.press("決定");
    EXPECT_THAT(game.requests(), Contains("reqcode@4003&name@ユウ"));
    EXPECT_EQ(USER_DATA()["name"].text(), "ユウ");
    EXPECT_FALSE(game.shows("ユーザーネームを入力して下さい"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Prologue, EndsItsStoryWhenANameIsGivenBeforeTheStoryIsRead) {
    TitleGame game{{.simulator = true}};
    game.open("mode_prologue");
    game.press(screen::center + Point{0, -20});
    game.type("ユウ");
    game.key("enter");
    game.press("決定");
    ASSERT_TRUE(game.shows("お使いの端末のおすすめ設定"));
    // Long enough for the story to have gone on by itself if the name had not ended it.
    game.wait(30000);
    EXPECT_FALSE(game.shows("かつて、空を貫く塔があった。"));
    EXPECT_FALSE(game.shows("Tap Next Scene"));
}

} // namespace
} // namespace torva::title
