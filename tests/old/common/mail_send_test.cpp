#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/invitations/mail_send.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/repeated.hpp"

#include <algorithm>

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(RaidTime, AServerTimeJustBehindTheClockIsTakenAndOneMinuteBehindIsNot) {
    EXPECT_TRUE(serverTimeUsable(1000 - 59, 1000));
    EXPECT_FALSE(serverTimeUsable(1000 - 60, 1000));
    EXPECT_TRUE(serverTimeUsable(5000, 1000));
    EXPECT_FALSE(serverTimeUsable(0, 1000));
    EXPECT_TRUE(serverTimeUsable(5000, std::nullopt));
}

class MailSend : public EarlierGame {
protected:
    void openFor(int recipient) {
        const Group page = newGroup(layers().now_front);
        const Group close = newGroup(layers().now_front);
        messageSendFunc(page, close, Record::map({{"id", recipient}}));
        game.settle();
    }
};

TEST_F(MailSend, AMessageGoesIntoTheMailsTableEncodedSoThatItAddsNoField) {
    openFor(aid());
    game.tap(Point{160, 170});
    game.type("やあ;open=1&x@y");
    game.key("enter"); // as the OK does
    game.settle();
    ASSERT_TRUE(game.shows("やあ;open=1&x@y"));
    game.press("送信");
    game.settle();
    EXPECT_TRUE(game.shows("メッセージを送信しました"));
    const std::vector<std::string> requests = game.requests();
    EXPECT_THAT(requests, Contains(HasSubstr("table@mails")));
    EXPECT_THAT(requests, Contains(HasSubstr("open=0")));
}

/// The server refuses a text that would turn its reader's line around: the player is told so, as the chat tells it,
/// and keeps the message to mend it.
TEST_F(MailSend, AMessageThatTheServerRefusesIsToldAndKeptForMending) {
    openFor(aid());
    game.tap(Point{160, 170});
    game.type("逆\u202Eさま");
    game.key("enter");
    game.settle();
    game.press("送信");
    game.settle();
    EXPECT_TRUE(game.shows("使用できない文字が含まれています"));
    EXPECT_FALSE(game.shows("メッセージを送信しました"));
    EXPECT_TRUE(game.shows("修正"));
    EXPECT_NE(game.scene(), "mode_title");
}

TEST_F(MailSend, AHundredCharactersAreTakenAndOneMoreIsRefused) {
    openFor(aid());
    game.tap(Point{160, 170});
    game.type(repeated("あ", 101));
    game.pressImage("image/ui/ok.png");
    EXPECT_TRUE(game.shows("現在101文字"));
}

/// A flag is one character to the reader, and so to the count: a hundred of them are sent.
TEST_F(MailSend, AHundredFlagsAreAHundredCharacters) {
    openFor(aid());
    game.tap(Point{160, 170});
    game.type(repeated("🇯🇵", 100));
    game.pressImage("image/ui/ok.png");
    game.settle();
    EXPECT_FALSE(game.shows("現在"));
    game.press("送信");
    game.settle();
    EXPECT_TRUE(game.shows("メッセージを送信しました"));
}

TEST_F(MailSend, TheTimeCheckTellsWhetherTheServerTimeIsInTheWindow) {
    std::optional<bool> inside;
    checkRaidTime(Owner::application(), 0, 4e9, [&](bool within) { inside = within; });
    game.settle();
    EXPECT_EQ(inside, true);
    checkRaidTime(Owner::application(), 0, 1, [&](bool within) { inside = within; });
    game.settle();
    EXPECT_EQ(inside, false);
}

// The bench's row puts the close above the page, where a press reaches it.
TEST_F(MailSend, TheBenchsWindowClosesAtItsCross) {
    const auto& exhibits = bench::exhibits();
    const auto row = std::ranges::find(exhibits, std::string("メッセージ送信"), &bench::Exhibit::caption);
    ASSERT_NE(row, exhibits.end());
    row->open(game.root());
    game.settle();
    ASSERT_TRUE(game.shows("メッセージを入力"));
    game.pressImage("image/ui/button/system/batu.png");
    EXPECT_FALSE(game.shows("メッセージを入力"));
    EXPECT_FALSE(game.findImage("image/ui/button/system/batu.png").alive());
}

} // namespace
} // namespace torva::old
