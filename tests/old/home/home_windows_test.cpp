#include "base/calendar.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "old/home/chat/chat_board.hpp"
#include "old/home/chat/world_chat.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "old/home/windows/news_list_window.hpp"
#include "old/home/windows/present_list.hpp"
#include "old/home/windows/profile_card.hpp"
#include "platform/inspection.hpp"
#include "scenes/title/saved_state.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/repeated.hpp"
#include "toolkit/popup.hpp"

namespace torva::old::home {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> items(const Request& request) {
    std::vector<std::string> parts;
    std::string_view rest = request.string();
    for (std::size_t amp; (amp = rest.find('&')) != std::string_view::npos; rest.remove_prefix(amp + 1))
        parts.emplace_back(rest.substr(0, amp));
    parts.emplace_back(rest);
    return parts;
}

TEST(TypedTexts, AMessageOrANameAddsNoItemAndChangesNoOther) {
    EXPECT_THAT(items(chatPost("やあ&reqcode@9000&uid@1")), ElementsAre("reqcode@4702", "message@やあreqcode9000uid1"));
    EXPECT_THAT(items(rename("ユウ&name@x")), ElementsAre("reqcode@4003", "name@ユウnamex"));
    EXPECT_EQ(chatPost("二行の\nメッセージ").string(), "reqcode@4702&message@二行の\nメッセージ");
}

TEST(ChatRules, AMessageIsSentWithinFiveLinesAndTwoHundredFiftySixCharacters) {
    const std::string line = std::string(51, 'a') + "\n";
    const struct {
        std::string text;
        bool fits;
    } cases[] = {
        {line + line + line + line + std::string(48, 'b'), true}, // 256 characters in 5 lines
        {line + line + line + line + std::string(49, 'b'), false},
        {"a\nb\nc\nd\ne\nf", false},
        {"a\r\nb\r\nc\r\nd\r\ne", true},
        {repeated("あ", 256), true},
        {repeated("あ", 257), false},
        {repeated("🇯🇵", 256), true}, // a flag is one character
        {std::string(255, 'a') + "🙇\u200D♂️", true},
        {std::string(256, 'a') + "🙇\u200D♂️", false},
    };
    for (const auto& one : cases)
        EXPECT_EQ(messageFits(one.text), one.fits) << one.text.size();
    EXPECT_EQ(lineCount("abc\n"), 2);
    EXPECT_EQ(withoutCarriageReturns("a\r\nb"), "a\nb");
}

TEST(ChatRules, TheLastLoginReadsInMinutesHoursDaysOrAYear) {
    const Timestamp now = 10'000'000;
    const struct {
        Timestamp ago;
        const char* text;
    } cases[] = {{59, "1分以内"},         {60, "2分前"},        {3599, "60分前"},
                 {24 * 3600, "24時間前"}, {25 * 3600, "1日前"}, {366 * 86400, "1年以上"},
                 {-500, "1分以内"}};
    for (const auto& one : cases)
        EXPECT_EQ(sinceLogout(now - one.ago, now), one.text) << one.ago;
    EXPECT_EQ(secretaryIcon(Record(0)), "image/document/icon/R016_Icon.png");
    EXPECT_EQ(secretaryIcon(Record(7)), "image/document/icon/R007_Icon.png");
}

TEST(ChatRules, TheBoardStandsAtItsNewestEndAndFollowsOnlyAReaderThere) {
    EXPECT_EQ(newestEndOffset(0, 380), 0);
    EXPECT_EQ(newestEndOffset(380, 380), 0);
    EXPECT_EQ(newestEndOffset(400, 380), 39);
    EXPECT_TRUE(followsNewRows(-100, -100, 60));
    EXPECT_TRUE(followsNewRows(-45, -100, 60)) << "within one row of the end";
    EXPECT_FALSE(followsNewRows(-20, -100, 60)) << "scrolled further back";
}

TEST(ListRules, GiftsByIdAndNoticesByTabAndSort) {
    const Record gifts = Record::parse(R"([{"id":5},{"id":2},{"id":9}])");
    std::vector<int> ids;
    for (const Record& gift : sortedPresents(gifts))
        ids.push_back(gift["id"].integer());
    EXPECT_THAT(ids, ElementsAre(2, 5, 9));
    EXPECT_EQ(presentDeadline("0000-00-00 00:00:00"), "期限なし");
    EXPECT_EQ(presentDeadline("2099-01-01 00:00:00"), "2099-01-01 00:00:00まで");

    const Record mails = Record::parse(R"([{"mail_title":"a","type":2,"sort":5},{"mail_title":"b","type":7,"sort":1},
                                            {"mail_title":"c","type":2,"sort":9},{"mail_title":"d","type":1,"sort":3}])");
    const auto titles = [&](int tab) {
        std::vector<std::string> shown;
        for (const Record& mail : noticesOfTab(mails, tab))
            shown.push_back(mail["mail_title"].text());
        return shown;
    };
    EXPECT_THAT(titles(1), ElementsAre("c", "a", "d", "b"));
    EXPECT_THAT(titles(2), ElementsAre("d"));
    EXPECT_THAT(titles(3), ElementsAre("c", "a"));
    EXPECT_THAT(titles(4), testing::IsEmpty());
    EXPECT_TRUE(closesNotice("kelvra:close?x=1"));
    EXPECT_FALSE(closesNotice("https://a.example/?kelvra:close"));
}

/// The home's windows over a host at the screen's origin, as the home's main group is.
class HomeWindows : public EarlierGame {
protected:
    HomeWindows() : host(newGroup(layers().front_ui)) {}

    /// The claim button of the gift of that title, at the right of its row.
    void claim(std::string_view title) {
        const Bounds words = game.findText(title).contentBounds();
        game.press(Point{256, (words.top + words.bottom) / 2 + 20});
    }

    /// The board opens, and follows a post, at its newest end: the newest row's time shows above the way home.
    void newestRowShowsWhole() {
        const Record board = game.server().ask(aid(), "reqcode@4700")["message_info"];
        const std::string newest = formatTime(board[board.size()]["message_time"].integer64(), "%Y/%m/%d %H:%M");
        const Node time = game.findText(newest);
        ASSERT_TRUE(time.alive()) << newest << " is out of sight";
        EXPECT_LE(time.contentBounds().bottom, game.findText("< ホームへ戻る").contentBounds().top - 4) << newest;
    }

    Group host;
};

TEST_F(HomeWindows, TheWorldChatPostsTypedTextAsOneItemAndPollsAtTheServersPeriod) {
    openWorldChat(host);
    game.settle();
    EXPECT_TRUE(game.shows("パワープラントを先に上げると"));
    EXPECT_TRUE(game.shows("< ホームへ戻る"));
    const Bounds hint = game.findText("メッセージが入力されます").contentBounds();
    const Bounds firstAuthor = game.findText("鉄血のガレス").contentBounds();
    EXPECT_LE(hint.bottom, firstAuthor.top) << "the board's hint stands clear above its first row";
    // The frontmost name and frame are the newest row's: the name stands above the frame.
    EXPECT_LE(game.findText("鉄血のガレス").contentBounds().bottom,
              game.findImage("image/ui/union/7.png").contentBounds().top + 1);
    newestRowShowsWhole();
    (void)game.requests();

    game.press("メッセージを入力");
    game.type("よろしく");
    game.press("決定");
    game.press("送信");
    EXPECT_THAT(game.requests(), Contains("reqcode@4702&message@よろしく"));
    EXPECT_TRUE(game.shows("よろしく"));
    EXPECT_TRUE(game.shows("メッセージを入力"));

    newestRowShowsWhole();

    game.wait(10500);
    EXPECT_THAT(game.requests(), Contains("reqcode@4700&difference@1&timeUpdate@1"));
    game.refuse(4700, "混み合っています");
    EXPECT_TRUE(game.until([&] { return game.shows("混み合っています"); }, 11000));
    (void)game.requests();
    game.wait(25000);
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@4700")))) << "a failed poll ends the polling";

    game.press("< ホームへ戻る");
    EXPECT_FALSE(game.shows("メッセージが入力されます"));
}

/// The request layer would drop "&" and "@" from the post: the player is told, and nothing is sent.
TEST_F(HomeWindows, APostWithTheRequestsSeparatorsIsToldAndKeptBack) {
    openWorldChat(host);
    game.settle();
    game.press("メッセージを入力");
    game.type("よろしく&message@x");
    game.press("決定");
    (void)game.requests();
    game.press("送信");
    EXPECT_TRUE(game.shows("使用できない文字が含まれています"));
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@4702"))));
    EXPECT_TRUE(game.shows("よろしく&message@x"));
}

/// The list's area begins 220 above the board's centre and is 400 high; an append sets the range from the rows' own
/// heights less that area, and a list at its newest end moves up by all the rows added, also past that range.
TEST_F(HomeWindows, TheBoardKeepsItsListsAreaRangeAndMove) {
    const auto messages = [](int first, int count) {
        Record list = Record::list();
        for (int n = first; n < first + count; ++n)
            list.push(
                Record::map({{"uid", n}, {"name", "n"}, {"message", "よろしく"}, {"message_time", 1'700'000'000}}));
        return list;
    };
    const Group board = newGroup(host).at(screen::middle());
    boardList(board, messages(1, 12), 0, true);
    const Bounds area = boardListArea(board);
    EXPECT_DOUBLE_EQ(area.top, screen::middle().y - 220);
    EXPECT_DOUBLE_EQ(area.bottom - area.top, 400);
    const double oneRow = boardTextHeight(board) / 12;
    ASSERT_GT(boardTextHeight(board), 400);
    const double before = boardScroll(board);
    ASSERT_DOUBLE_EQ(before, boardNewestEnd(board)) << "the board opens at its newest end";

    boardList(board, messages(13, 3), 0, false);
    EXPECT_DOUBLE_EQ(boardRange(board), boardTextHeight(board) - 400);
    EXPECT_DOUBLE_EQ(boardScroll(board), before + 3 * oneRow) << "the list follows by all three rows";
    EXPECT_DOUBLE_EQ(boardNewestEnd(board), before + 3 * oneRow);
}

/// The rows scroll through the whole list's area, its top under the grey hint: the hint stands in front of them, on a
/// strip of its own that hides what passes beneath it, and a row is cut there.
TEST_F(HomeWindows, ARowAtTheListsTopPassesUnderTheHintsStrip) {
    openWorldChat(host);
    game.settle();
    const Node hint = game.findText("メッセージが入力されます");
    const Group strip(game.findName("chatHintStrip").id());
    ASSERT_TRUE(hint.alive() && strip.alive());
    const Bounds hintBounds = hint.contentBounds();
    const Group rows = game.findImage("image/ui/union/union_chat2.png").parent().parent().parent();
    ASSERT_TRUE(rows.alive());
    const auto inRows = [&](Node node) {
        for (Group up = node.parent(); up.alive(); up = up.parent())
            if (up == rows) return true;
        return false;
    };
    // Back to front: the hint after every row that it meets.
    bool hintSeen = false;
    int under = 0;
    for (const inspection::Visible& seen : inspection::images()) {
        if (seen.node.parent() == strip) continue;
        if (!inRows(seen.node) || !seen.bounds.overlaps(hintBounds)) continue;
        ++under;
    }
    for (const inspection::Visible& seen : inspection::texts()) {
        if (seen.node == hint) hintSeen = true;
        if (inRows(seen.node) && seen.bounds.overlaps(hintBounds)) {
            EXPECT_FALSE(hintSeen) << seen.content;
        }
    }
    EXPECT_TRUE(hintSeen);
    EXPECT_GT(under, 0) << "a row reaches under the hint at the list's top";
}

TEST_F(HomeWindows, ARefusedPostKeepsTheTextAndAnEmptyOneIsNotSent) {
    openWorldChat(host);
    game.settle();
    game.press("送信");
    EXPECT_TRUE(game.shows("メッセージを入力してください"));
    game.press("メッセージを入力");
    game.type("こんにちは");
    game.press("決定");
    (void)game.requests();
    game.refuse(4702, "発言できません");
    game.press("送信");
    EXPECT_TRUE(game.shows("発言できません"));
    EXPECT_TRUE(game.shows("こんにちは"));
    game.press("送信");
    EXPECT_THAT(game.requests(), Contains("reqcode@4702&message@こんにちは"));
}

/// The box is 280 by 100 across the middle, its top 120 below the screen's, with "決定" 90 below its centre; a tap
/// beside it keeps what was typed for the post while the row goes on showing the hint.
TEST_F(HomeWindows, TheChatEntryStandsAcrossTheScreenWithItsButtonUnderItAndATapBesideKeepsTheText) {
    openWorldChat(host);
    game.settle();
    game.press("メッセージを入力");
    game.type("またね");
    game.step();
    const Bounds field = game.findName("textEntryField").contentBounds();
    const Bounds decide = game.findName("textEntryDecide").contentBounds();
    EXPECT_NEAR(field.width(), 280, 1);
    EXPECT_NEAR(field.height(), 100, 1);
    EXPECT_NEAR(field.top, 120, 1);
    EXPECT_NEAR(field.center().x, screen::size().width / 2, 1);
    EXPECT_NEAR(decide.center().y - field.center().y, 90, 1);
    EXPECT_NEAR(decide.center().x, field.center().x, 1);
    game.press(Point{10, 470});
    EXPECT_FALSE(game.findName("textEntryField").alive());
    // The kept text is the one shown, so that "送信" posts what the player sees.
    EXPECT_TRUE(game.shows("またね"));
    EXPECT_FALSE(game.shows("メッセージを入力")) << "the entry's placeholder over a kept text";
    (void)game.requests();
    game.press("送信");
    EXPECT_THAT(game.requests(), Contains("reqcode@4702&message@またね"));
    EXPECT_TRUE(game.shows("メッセージを入力")) << "a post empties the entry";
}

/// The end of editing only keeps the text and drops the keyboard: the layer stays until "決定", drawn on its plate,
/// which sets the label; the board's panel is the grey plate darkened.
TEST_F(HomeWindows, TheChatEntryStaysOpenWhenEditingEndsUntilItsDecideButton) {
    openWorldChat(host);
    game.settle();
    EXPECT_TRUE(game.findImage("image/ui/common/gray_bg.png").alive());
    game.press("メッセージを入力");
    game.type("またね");
    game.key("back");
    game.step();
    EXPECT_TRUE(game.findName("textEntryField").alive()) << "the end of editing leaves the layer";
    EXPECT_TRUE(game.shows("メッセージが入力されます")) << "and the window";
    EXPECT_TRUE(game.findImage("image/ui/button/generic_m1.png").alive());
    game.press("決定");
    EXPECT_FALSE(game.findName("textEntryField").alive());
    EXPECT_TRUE(game.shows("またね"));
    (void)game.requests();
    game.press("送信");
    EXPECT_THAT(game.requests(), Contains("reqcode@4702&message@またね"));
}

TEST_F(HomeWindows, AnAuthorsCardShowsItsUnionAndABlockTakesTheirMessagesAway) {
    openWorldChat(host);
    game.settle();
    game.press("対空の高いユニットを前に置くと安定します");
    EXPECT_TRUE(game.shows("鉄血のガレス"));
    EXPECT_TRUE(game.shows("所属ユニオン : 鋼鉄旅団"));
    EXPECT_TRUE(game.shows("最終ログイン : 3時間前"));
    // The union's details button stands inside the card's foot, clear of the frame's edge, 13 thick.
    const Node details = game.findImage("image/ui/button/generic_s4.png");
    ASSERT_TRUE(details.alive());
    const Bounds card = Popup(game.findName("userCard").id()).window().contentBounds();
    EXPECT_LE(details.contentBounds().bottom, card.bottom - 12) << card.top << " to " << card.bottom;
    // The details hold the emblem faint behind them at double scale, where the card's own stands at a quarter.
    game.press("詳細");
    const Node emblem = game.findName("unionEmblemBehind");
    ASSERT_TRUE(emblem.alive());
    EXPECT_NEAR(emblem.contentBounds().width(), 2 * 128, 1) << "the emblem's art is 128 wide";
    game.key("back");
    game.settle();
    game.press("ブロックする");
    game.press("はい");
    game.press("いいえ");
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@4714"))));
    game.press("ブロックする");
    game.key("back");
    game.settle();
    EXPECT_FALSE(game.shows("ブロックしますか")) << "the question over the card takes the back key";
    EXPECT_TRUE(game.shows("所属ユニオン : 鋼鉄旅団")) << "and the card stays";
    game.press("ブロックする");
    game.press("はい");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains("reqcode@4714&block_uid@900002"));
    EXPECT_FALSE(game.shows("対空の高いユニットを前に置くと安定します"));
    EXPECT_TRUE(game.shows("パワープラントを先に上げると"));

    game.press("メッセージを入力");
    game.type("自分の発言");
    game.press("決定");
    game.press("送信");
    game.press("自分の発言");
    EXPECT_TRUE(game.shows("所属ユニオン : 所属していません"));
    EXPECT_FALSE(game.shows("ブロックする")) << "the viewer's own card";
}

/// The card's union is one that the server holds: its button sends the application and says what came of it.
TEST_F(HomeWindows, TheUnionOnAnAuthorsCardTakesAnApplicationOrAMemberAndSaysSo) {
    openWorldChat(host);
    game.settle();
    game.press("パワープラントを先に上げるとエネルギーが楽になりますよ");
    game.press("詳細");
    (void)game.requests();
    game.press("申請");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4655&apply_gid@")));
    EXPECT_TRUE(game.shows("申請しました"));
    EXPECT_TRUE(game.shows("申請済み"));
    EXPECT_FALSE(game.shows("申請可否無し")) << "the details have closed";
    EXPECT_EQ(game.server().ask(aid(), "reqcode@4704&show_uid@900001")["user_info"]["guildData"]["is_apply"].integer(),
              1);

    game.key("back");
    game.settle();
    game.press("対空の高いユニットを前に置くと安定します");
    game.press("詳細");
    game.press("加入");
    game.press("はい");
    EXPECT_TRUE(game.shows("鋼鉄旅団に加入しました"));
    EXPECT_EQ(game.server().ask(aid(), "reqcode@4651")["guild_info"]["name"].text(), "鋼鉄旅団");
}

TEST_F(HomeWindows, PresentsAreListedByIdAndClaimedIntoTheAccount) {
    presentWindow(host);
    game.settle();
    EXPECT_TRUE(game.shows("ようこそ司令官！はじめてのプレゼント")) << "the lowest id stands first";
    EXPECT_TRUE(game.shows("新ユニット配備記念"));
    EXPECT_TRUE(game.shows("期限なし"));
    // The longest deadline ends short of the claim buttons, which stand in one column.
    EXPECT_LE(game.findText("2099-12-31 23:59:59まで").contentBounds().right,
              game.findImage("image/ui/home/getBtn.png").contentBounds().left);
    // The claim of all stands inside the window's foot, below the list that scrolls.
    const Bounds all = game.findName("receiveAll").contentBounds();
    const double windowBottom = listWindowPlace.y + listWindowHeight / 2;
    EXPECT_LE(all.bottom, windowBottom);
    EXPECT_GE(all.top, windowBottom - 40);

    const std::int64_t gems = held(10002);
    game.refuse(4603, "受け取れません");
    claim("ようこそ司令官！はじめてのプレゼント");
    EXPECT_TRUE(game.shows("受け取れません"));
    EXPECT_EQ(held(10002), gems);
    EXPECT_TRUE(game.shows("ようこそ司令官！はじめてのプレゼント")) << "the list shows what still waits";

    game.wait(3000);
    claim("ようこそ司令官！はじめてのプレゼント");
    game.wait(500);
    EXPECT_EQ(held(10002), gems + 100);
    EXPECT_EQ(USER_DATA()["items"][10002]["num"].integer64(), gems + 100);
    EXPECT_TRUE(game.until([&] { return game.shows("ジェイルを受け取りました"); }, 2000)) << "the toast names the gift";
    EXPECT_FALSE(game.shows("ようこそ司令官！はじめてのプレゼント"));

    const std::int64_t energy = held(10003);
    game.wait(3000);
    game.press("一括受け取り");
    EXPECT_TRUE(game.until([&] { return game.shows("6個受け取りました"); }, 2000));
    // The notice's band across the middle leaves the emptied list's picture clear: the band reaches 5 beyond its line.
    ASSERT_TRUE(game.until([&] { return game.showsImage("image/ui/base/no_data.png"); }, 2000));
    const Bounds notice = game.findText("6個受け取りました").contentBounds();
    const Bounds empty = game.findImage("image/ui/base/no_data.png").contentBounds();
    EXPECT_TRUE(empty.bottom <= notice.top - 5 || empty.top >= notice.bottom + 5)
        << empty.top << " to " << empty.bottom << " under the band of " << notice.top << " to " << notice.bottom;
    game.wait(12000);
    EXPECT_EQ(held(10003), energy + 30);
    bool filed = false;
    for (const Record& unit : USER_DATA()["partners"].values())
        filed = filed || unit["no"].is(25);
    EXPECT_TRUE(filed) << "the granted unit is the player's";
    EXPECT_TRUE(game.showsImage("image/ui/base/no_data.png"));
    EXPECT_FALSE(game.shows("一括受け取り"));
}

TEST_F(HomeWindows, TheNewsAndThePresentListShareOnePlace) {
    newsWindow(host);
    game.settle();
    EXPECT_TRUE(game.shows("お知らせ"));
    EXPECT_TRUE(game.shows("12/30 定期メンテナンスのお知らせ"));
    game.press("不具合");
    EXPECT_TRUE(game.shows("一部の端末でチャットが表示されない不具合について"));
    EXPECT_FALSE(game.shows("12/30 定期メンテナンスのお知らせ"));
    game.press("一部の端末でチャットが表示されない不具合について");
    EXPECT_TRUE(game.shows("現在修正に向けて調査中です"));
    // The notice's title plate stands inside the frame's edges, 13 thick.
    const Bounds frame = Popup(game.findName("notice").id()).window().contentBounds();
    const Bounds plate = game.findName("noticeTitle").contentBounds();
    EXPECT_GE(plate.left, frame.left + 6);
    EXPECT_LE(plate.right, frame.right - 6);

    presentWindow(host);
    game.settle();
    EXPECT_TRUE(game.shows("プレゼント"));
    EXPECT_FALSE(game.shows("お知らせ"));
}

TEST_F(HomeWindows, TheBackKeyClosesANoticeThatShowsItsPage) {
    newsWindow(host);
    game.settle();
    game.press("期間限定イベント「沿岸奪還作戦」開催中！");
    ASSERT_TRUE(game.shows("と交換できます。")) << "the notice's page";
    EXPECT_TRUE(backKeyCloses(game, "と交換できます。"));
    EXPECT_TRUE(game.shows("12/30 定期メンテナンスのお知らせ")) << "the news stays";
}

TEST_F(HomeWindows, ARenameAnsweredAfterTheHomeHasGoneIsFiled) {
    title::lastTypedText() = "前の名前";
    nameChange(host);
    game.settle();
    game.pressImage("image/ui/home/Profile_name.png");
    game.answerLate(4003);
    game.tap(std::string_view("決定"));
    ASSERT_TRUE(game.until([&] { return game.holdsReply(); }));
    host.remove(); // as the home's group goes with the home
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_EQ(game.server().account(aid())["name"].text(), "前の名前");
    EXPECT_EQ(USER_DATA()["name"].text(), "前の名前");
}

TEST_F(HomeWindows, ARenameSendsTheTypedTextAsOneItemAndARefusalKeepsTheName) {
    title::lastTypedText() = "前の名前";
    const int account = aid();
    const std::string before = USER_DATA()["name"].text();
    nameChange(host);
    game.settle();
    EXPECT_TRUE(game.showsImage("image/document/icon/R016_Icon.png") || game.showsImage("_Icon.png"));
    game.pressImage("image/ui/home/Profile_name.png");
    EXPECT_TRUE(game.shows("前の名前")) << "the field shows what was typed last";

    game.refuse(4003, "その名前は使えません");
    game.press("決定");
    EXPECT_TRUE(game.shows("その名前は使えません"));
    EXPECT_EQ(USER_DATA()["name"].text(), before);
    EXPECT_TRUE(game.shows("決定")) << "the entry stays for another try";

    game.press(Point{115, 100});
    game.type("&uid@1");
    game.key("enter"); // as "決定" does, once however often it is pressed
    game.key("enter");
    game.settle();
    const std::vector<std::string> sent = game.requests();
    EXPECT_EQ(std::ranges::count(sent, "reqcode@4003&name@前の名前uid1"), 1);
    EXPECT_EQ(game.server().account(account)["name"].text(), "前の名前uid1");
    EXPECT_TRUE(game.until([&] {
        return game.scene() == "old.mode_home" || game.scene() == "mode_home" || game.scene() == "old.mode_bench";
    }));
}

} // namespace
} // namespace torva::old::home
