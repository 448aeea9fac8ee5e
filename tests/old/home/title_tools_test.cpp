/*
 * Plays the earlier title scene through a Game and checks what its tools leave in saved texts, in
 * files or on the screen. Each test builds its own Game first, and only then sets master values,
 * writes files or opens the title. The options and the tidy-up are checked by calling their
 * functions directly, while the other tests open the scene and read or press what it gives.
 */
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "old/home/title/title_options.hpp"
#include "platform/files.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

namespace torva::old::home {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> words(const std::vector<TitleOption>& options) {
    std::vector<std::string> found;
    for (const TitleOption& option : options)
        found.push_back(option.word);
    return found;
}

TEST(TitleOptions, FollowTheAppMastersTheAccountAndTheBuild) {
    Game game{{.account = Account::None, .earlier = true, .sandbox = true}};
    APPMASTERS().set("helpURL", "");
    APPMASTERS().set("supportURL", "");
    UID() = -1;
    EXPECT_THAT(words(titleOptions()),
                ElementsAre("resourse", "clearChach", "inheriting", "onesignalgetid", "dataCheck"));
    APPMASTERS().set("helpURL", "https://help.example/");
    APPMASTERS().set("supportURL", "https://support.example/");
    UID() = 5;
    const auto all = titleOptions();
    EXPECT_EQ(all.size(), 8U);
    // The height does not grow in proportion: one option takes 100, while eight take 280 and not
    // 800.
    EXPECT_EQ(titleOptionsHeight(all.size()), 280);
    EXPECT_EQ(titleOptionsHeight(1), 100);
}

TEST(TitleOptions, StartingOverAsksThreeTimesAndForgetsTheAccount) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    game.open("old.mode_title");
    game.wait(1500);
    const std::string live = loadSavedText("uid_1");
    const std::string account = loadSavedText("earlier_uid_1");
    game.pressImage("image/ui/common/generic_pict_option.png");
    game.wait(500);
    game.press("はじめから");
    game.press("はい");
    game.press("はい");
    game.press("削除する");
    game.wait(500);
    EXPECT_EQ(loadSavedText("earlier_uid_1"), account) << "the last button wakes only after a moment";
    game.wait(1500);
    game.press("削除する");
    // The logo is awaited first because the title is already open: waiting for the title alone
    // would succeed at once, before the restart.
    EXPECT_TRUE(game.until([&] { return game.scene() == "old.mode_logo"; }));
    EXPECT_EQ(loadSavedText("earlier_uid_1"), "-1");
    EXPECT_EQ(loadSavedText("uid_1"), live) << "the live account's number stays";
    EXPECT_TRUE(game.until([&] { return game.scene() == "old.mode_title"; }));
    game.wait(1500);
    EXPECT_FALSE(game.shows("はじめから")) << "the next title has no account to start over";
    // A label that the title does show proves that the scene is drawn, so the missing one above is
    // not just an empty screen.
    EXPECT_TRUE(game.shows("ID："));
}

TEST(TitleTools, TheBackKeyClosesTheServerListAsItsButtonDoes) {
    Game game{{.account = Account::Veteran, .earlier = true, .sandbox = true}};
    game.open("old.mode_title");
    game.wait(1500);
    game.press("サーバー切り替え");
    EXPECT_TRUE(backKeyCloses(game, "現在のサーバー"));
}

TEST(TitleOptions, TheTidyUpRemovesOnlyTheNamesThatBothFoldersHold) {
    Game game{{.account = Account::None, .earlier = true}};
    // A failed write stops the test, because a file that was never there would pass the checks for
    // removal below.
    for (const char* file :
         {"image/document/dragonbone/both/idle/001.png", "image/document/dragonbone/both/die/060.png",
          "image/document/dragonbone/kept/idle/001.png", "image/document/dragonbone/kept/notes.txt",
          "image/document/dragonbone/only/idle/001.png", "image/document/spine/both/skeleton.json",
          "image/document/spine/kept/skeleton.json", "image/document/spine/new/b.png"})
        ASSERT_TRUE(files::write(file, Folder::Documents, "{}"));
    // The names "both" and "kept" stand under dragonbone and spine alike, while "only" has no
    // partner under spine. A pair loses its frames on the dragonbone side, and the spine side
    // stays.
    tidyAnimationData();
    EXPECT_FALSE(files::exists("image/document/dragonbone/both", Folder::Documents));
    EXPECT_TRUE(files::exists("image/document/dragonbone/only/idle/001.png", Folder::Documents));
    EXPECT_TRUE(files::exists("image/document/spine/both/skeleton.json", Folder::Documents));
    // Only the motions' frames go: a stray file stays, and so does the folder that holds it.
    EXPECT_FALSE(files::exists("image/document/dragonbone/kept/idle", Folder::Documents));
    EXPECT_TRUE(files::exists("image/document/dragonbone/kept/notes.txt", Folder::Documents));
}

TEST(AssetList, WalksOnlyRealFoldersAndKeepsEveryNameWhole) {
    Game game{{.account = Account::None, .earlier = true, .simulator = true}};
    ASSERT_TRUE(files::write("notes", Folder::Temporary, "not a folder"));
    ASSERT_TRUE(files::write("ui/it's\\a.png", Folder::Temporary, "png"));
    ASSERT_TRUE(files::write("first_pack.zip", Folder::Temporary, "zip"));
    ASSERT_TRUE(files::write("tuto_first_1.png", Folder::Temporary, "p"));
    ASSERT_TRUE(files::write("tuto_2.png", Folder::Temporary, "p"));
    game.open("old.mode_title");
    const std::string statement = loadSavedText("makeSQL");
    // The name on disk is it's\a.png. The statement doubles both the quote and the backslash, or
    // the quote would end the SQL text early.
    EXPECT_THAT(statement, HasSubstr("(NULL, 'ui/', 'it''s\\\\a.png', '1', '2', '3',"));
    EXPECT_THAT(statement, HasSubstr("(NULL, '', 'first_pack.zip', '1', '1', '3',"));
    // A tuto_ picture at the root gets '/' as its folder where the zip gets an empty text, and the
    // two pictures differ in the second number, 1 against 9.
    EXPECT_THAT(statement, HasSubstr("(NULL, '/', 'tuto_first_1.png', '1', '1', '1',"));
    EXPECT_THAT(statement, HasSubstr("(NULL, '/', 'tuto_2.png', '1', '9', '1',"));
    EXPECT_THAT(statement, Not(HasSubstr("notes")));
}

} // namespace
} // namespace torva::old::home
