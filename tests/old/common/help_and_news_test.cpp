/*
 * Tests the help and news windows together with the rules behind them: which picture paths are
 * accepted, where pictures stand in a help paragraph, and when the news opens. The rule tests work
 * on plain values; the fixture tests open the windows and read the texts, requests and pictures
 * that result. A saved check record links one news opening to the next: it holds the highest entry
 * seen, the switch and the day the switch belongs to. Tests that depend on it save it before
 * opening the window.
 */
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/saved_files.hpp"
#include "old/common/data/server_image_path.hpp"
#include "old/common/global_views/help_view.hpp"
#include "old/common/global_views/news_window.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ServerImagePaths, OnlyPathsInsideTheGamesFoldersNamePictures) {
    for (const char* path : {"ui/general/icon_gem.png", "image/ui/news/banner_event.png"})
        EXPECT_TRUE(isSafeImagePath(path)) << path;
    // Refused are an absolute path, steps up out of a folder, backslashes in either position and a
    // drive letter.
    for (const char* path : {"/etc/passwd", "../../secret.png", "ui/..\\x.png", "ui\\x.png", "C:/x.png", ""})
        EXPECT_FALSE(isSafeImagePath(path)) << path;
}

TEST(HelpParagraphs, PicturesStandWhereTheirMarkersStood) {
    const LaidParagraph first = layParagraph("<img:ui/quest/star.png>あ", 13.5, 288);
    ASSERT_EQ(first.pictures.size(), 1u);
    // Positions count from the middle of the wrap width, so the line begins at -288 / 2 = -144. A
    // picture at the very start stands one and a half font sizes in: 1.5 * 13.5 = 20.25.
    EXPECT_DOUBLE_EQ(first.pictures[0].x, -144 + 20.25);
    // -123.75 - 9 = -132.75 lies beyond half the wrap width on the left, and stays on its line:
    // what moves a picture down is going too far right.
    EXPECT_EQ(pictureLine(first.pictures[0].x - 9, 13.5, 258).lines, 0);
    // An ideographic space takes the marker's place in the text and keeps room for the picture.
    EXPECT_EQ(first.text, "\u3000あ");

    std::string twelve;
    for (int n = 0; n < 12; ++n)
        twelve += "<img:a.png>";
    const LaidParagraph many = layParagraph(twelve, 10, 288);
    // A paragraph takes at most 11 pictures, so the twelfth marker is left standing in the text.
    EXPECT_EQ(many.pictures.size(), 11u);
    EXPECT_THAT(many.text, HasSubstr("<img:a.png>"));

    // Far along the line, the estimate moves a picture a line down and back by the wrap width less a font size.
    // Appended to a named text: g++ 12 sees the sum of a temporary text and a literal write past its end.
    std::string farAlong(40 * 3, 'a');
    farAlong += "<img:a.png>";
    const LaidParagraph late = layParagraph(farAlong, 10, 288);
    // The text before the marker counts as a third of its bytes, as for Japanese letters of three
    // bytes in UTF-8: 120 bytes make 40 letters, plus the 1.5 for the picture, so -144 + 10 * 41.5
    // = 271.
    EXPECT_DOUBLE_EQ(late.pictures[0].x, -144 + 10 * 41.5);
    const PictureLine down = pictureLine(late.pictures[0].x - 6.5, 10, 258);
    EXPECT_EQ(down.lines, 1);
    // 271 - 6.5 = 264.5 is past 129, half of 258, so the picture goes down one line and back by
    // 258 - 10 = 248, to 16.5.
    EXPECT_DOUBLE_EQ(down.x, -144 + 10 * 41.5 - 6.5 - 248);
    // The estimate takes the picture's half width off first: a centre that only that brings back within half the
    // wrap width stays on its line.
    EXPECT_EQ(pictureLine(133 - 8.5, 10, 258).lines, 0);
    // Half the wrap width is 129: 133 lies beyond it, while 133 - 8.5 = 124.5 does not.
    EXPECT_EQ(pictureLine(133, 10, 258).lines, 1);

    // A refused path still yields a picture entry, but with its path emptied, so nothing is named
    // for loading.
    EXPECT_TRUE(layParagraph("<img:../../x.png>", 10, 288).pictures.front().path.empty());
}

TEST(NewsCheckRules, TheSwitchHoldsTheWindowBackForOneDay) {
    struct Case {
        NewsCheck saved;
        // Three states matter: with false the saved switch is respected, while with no value the
        // window opens in spite of it and leaves it set.
        std::optional<bool> force;
        std::optional<int> newest;
        bool opens;
        bool flagAfter;
        int idAfter;
    };
    // The day asked about is "100". A switch set that day keeps the window shut; a newest entry of
    // 9 over a saved 6 opens it, clears the switch and stores 9; a switch from day "099" has run
    // out and is cleared.
    for (const Case& one :
         {Case{{0, false, ""}, false, {}, true, false, 0}, Case{{6, true, "100"}, false, {}, false, true, 6},
          Case{{6, true, "100"}, {}, {}, true, true, 6}, Case{{6, true, "100"}, false, 9, true, false, 9},
          Case{{6, true, "099"}, false, {}, true, false, 6}}) {
        // A copy, since the call updates the record in place and the flag and id are checked
        // afterwards.
        NewsCheck check = one.saved;
        EXPECT_EQ(newsWindowOpens(check, one.force, one.newest, "100"), one.opens) << one.saved.today;
        EXPECT_EQ(check.flag, one.flagAfter);
        EXPECT_EQ(check.id, one.idAfter);
    }
    // This line holds both a link and a picture, and the picture decides its kind.
    EXPECT_EQ(newsLineKind(R"(https://a.example {"image": "x.png"})"), NewsLineKind::Image);
    EXPECT_EQ(newsLineKind("詳しくは https://a.example"), NewsLineKind::Link);
    EXPECT_EQ(newsLineKind("ただの行"), NewsLineKind::Plain);
    EXPECT_EQ(newsBadge(3), "image/ui/news/cate_mente.png");
    EXPECT_TRUE(newsBadge(6).empty());
}

class HelpAndNews : public EarlierGame {};

TEST_F(HelpAndNews, ATopicsHelpOpensAndAGoodReplyThatMerelySaysErrorStillShows) {
    makeHelpView("invite");
    game.settle();
    EXPECT_THAT(game.requests(), Contains("rulehelp.php t@invite&mid@" + std::to_string(aid())));
    EXPECT_TRUE(game.shows("招待について"));
    EXPECT_FALSE(loading::running());

    // The word error stands in the title and the text, but result is OK, and that is what has to
    // count.
    game.server().setScriptFault("rulehelp.php",
                                 server::Fault{.body = R"({"result":"OK","title":"errorの直し方","text":"error"})"});
    makeHelpView("invite");
    game.settle();
    EXPECT_TRUE(game.shows("errorの直し方"));
    EXPECT_FALSE(game.shows("招待について")); // the first one was removed
}

TEST_F(HelpAndNews, ARefusedHelpShowsNothingAndNonsenseShowsTheDefaults) {
    game.server().setScriptFault("rulehelp.php", server::Fault{.body = R"({"result":"error","messe":"なし"})"});
    makeHelpView("nothing");
    game.settle();
    EXPECT_FALSE(game.shows("遊び方"));
    EXPECT_FALSE(loading::running());
    // A reply that is no record at all is treated differently from a refusal: the window opens
    // with its default title and text.
    game.server().setScriptFault("rulehelp.php", server::Fault{.body = "<html>"});
    makeHelpView("invite");
    game.settle();
    EXPECT_TRUE(game.shows("遊び方"));
    EXPECT_TRUE(game.shows("説明文"));
}

TEST_F(HelpAndNews, AForeignRecordInTheCheckFileCountsAsNone) {
    // A list, broken JSON and a bare JSON string: none of them is an object with fields, so each
    // must read as an untouched record.
    for (const char* content : {"[1,2,3]", "not json", R"("text")"}) {
        dataSaveSys("infoCheck", content);
        const NewsCheck check = readNewsCheck();
        EXPECT_EQ(check.id, 0) << content;
        EXPECT_FALSE(check.flag);
    }
}

TEST_F(HelpAndNews, TheListMarksNewEntriesAndRemembersTheHighest) {
    // With 6 as the highest entry seen, 7 and 8 are marked as new and 8 is stored in its place.
    saveNewsCheck({.id = 6});
    bool closed = false;
    makeInfomationWindow(layers().now_front, {.force = false, .onClose = [&] { closed = true; }});
    game.settle();
    EXPECT_TRUE(game.shows("おしらせ"));
    EXPECT_TRUE(game.shows("メンテナンスのお知らせ"));
    const std::vector<std::string> texts = game.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "New"), 2); // 7 and 8
    // The new number is saved while the window is still open, so it does not depend on how the
    // window is closed.
    EXPECT_EQ(readNewsCheck().id, 8);
    EXPECT_FALSE(closed);
}

TEST_F(HelpAndNews, AnEntrysPictureOutsideTheGamesFoldersIsNeverAskedFor) {
    makeInfomationWindow(layers().now_front, {.openEntry = 8});
    game.settle();
    EXPECT_TRUE(game.shows("バージョン2.1を公開しました。"));
    // Both lists are searched because a picture asked for could turn up in either, as not found or
    // as loaded.
    for (const std::string& missing : game.missing())
        EXPECT_THAT(missing, testing::Not(HasSubstr("secret")));
    for (const std::string& image : game.images())
        EXPECT_THAT(image, testing::Not(HasSubstr("secret")));
}

TEST_F(HelpAndNews, TheWindowGoesWithTheSceneThatOpenedIt) {
    // The owner here is the group of the standing scene and not a layer, so the window has to go
    // when that scene is replaced.
    makeInfomationWindow(gm().visit(), {.force = true});
    game.settle();
    ASSERT_TRUE(game.shows("おしらせ"));
    game.open("old.probe");
    EXPECT_FALSE(game.shows("おしらせ"));
}

TEST_F(HelpAndNews, TheSwitchKeepsTheWindowShutForTheDay) {
    // The saved day has to be today's, since a switch from another day no longer holds the window
    // back.
    saveNewsCheck({.id = 8, .flag = true, .today = dayOfYear()});
    bool closed = false;
    makeInfomationWindow(layers().now_front, {.force = false, .onClose = [&] { closed = true; }});
    game.settle();
    // onClose runs although no window was shown, so a caller that waits for the news to close can
    // carry on.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(game.shows("おしらせ"));
}

} // namespace
} // namespace torva::old
