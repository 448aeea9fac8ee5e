/*
 * Checks how an invite code is typed or picked, sent, taken or refused, and when the window's
 * one-time hint appears. The rule tests cover refusal texts and the list of candidates without a
 * window. The fixture's helpers open the window, close the hint if it is there, type a code and
 * drop the earlier requests, so that a test sees what pressing send causes.
 */
#include "core/layers.hpp"
#include "old/common/invitations/invite_code_input.hpp"
#include "old/common/rules/invite_code.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(InviteCodeRules, ARefusalIsToldByTheFirstReasonItsFailingReplyNames) {
    struct Case {
        std::string_view info;
        int text;
    };
    // "already lv" contains "lv", so it has to be tried first, or it would be told as 600069. An
    // empty or unknown reason falls back to 600072.
    for (const Case& c : {Case{"already lv", 600068}, Case{"lv", 600069}, Case{"inviteMax", 600070},
                          Case{"inviteId", 600071}, Case{"", 600072}, Case{"busy", 600072}}) {
        EXPECT_EQ(inviteRefusalText(Record::map({{"result", "error"}, {"info", c.info}})), c.text) << c.info;
    }
}

TEST(InviteCodeRules, CandidatesComeLatestFirstAndAFourthScrollsOneRow) {
    const std::vector<Record> rows = candidatesByLogin(Record::parse(R"([{"login":100},{"login":300},{"login":200}])"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["login"], 300);
    EXPECT_EQ(rows[2]["login"], 100);
    // Three rows fit without scrolling; the fourth adds the height of one row, 61.
    EXPECT_EQ(candidateScrollRange(3), 0);
    EXPECT_EQ(candidateScrollRange(4), 61);
}

constexpr std::string_view hintWords = "入力するとプレゼントがもらえます";

class InviteCodeInput : public EarlierGame {
protected:
    /// The window and, on its first opening on the device, its hint closed.
    void openWindow() {
        makeCodeInputView();
        game.settle();
        // The hint comes up on the first opening alone, so the tap is made only when it is there.
        // Otherwise it would land on the window itself.
        if (game.shows(hintWords)) game.tap(screen::middle());
        game.settle();
    }
    void openAndType(std::string_view code) {
        openWindow();
        // The point lies on the code box: the tap opens it for typing, and enter hands the text
        // over.
        game.tap(Point{125, 112});
        game.type(code);
        game.key("enter");
        game.settle();
        (void)game.requests();
    }
};

TEST_F(InviteCodeInput, ACodeWithASeparatorIsRefusedAndNothingIsSent) {
    // Requests are written as name@value, so a code with such a sign could be read as further
    // fields. It is refused on the device, before sending.
    for (const std::string_view code : {"TV1&mid@2", "a@b"}) {
        openAndType(code);
        game.press("送信");
        EXPECT_TRUE(game.shows("招待コードが正しくありません")) << code;
        EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("inviteInput")))) << code;
        // Clears the window and waits until the message has gone, so the second code is not judged
        // by the first one's text.
        layers().front_message.removeChildren();
        game.wait(3000);
    }
}

TEST_F(InviteCodeInput, ATakenCodeBringsItsCrystalsToTheHeadBar) {
    (void)game.server().makeAccount({.device = "an inviter's", .earlier = true});
    game.server().editAccount(aid(), [](Record& account) { account.set("level", 5); }); // new enough to be invited
    openWindow();
    ASSERT_TRUE(game.shows("このコード")) << "another earlier player is offered";
    game.press("このコード");
    game.press("送信");
    game.settle();
    ASSERT_TRUE(game.shows("招待コードを入力しました"));
    // The gem number kept for the head bar must match the amount held after the reward, without a
    // new login.
    EXPECT_EQ(earlier().GEM, static_cast<double>(held(10002)));
}

TEST_F(InviteCodeInput, AnUnknownCodeIsRefusedByItsReasonAndStaysInTheBox) {
    openAndType("TV999999");
    game.press("送信");
    // This code has no separator, so it is sent, and the refusal comes from the reply. The text
    // stays in the box so that it can be corrected.
    EXPECT_THAT(game.requests(), Contains(HasSubstr("inviteId@TV999999")));
    EXPECT_TRUE(game.shows("招待コードが正しくありません"));
    EXPECT_TRUE(game.shows("TV999999"));
}

TEST_F(InviteCodeInput, TheHintShowsOnceOnTheDeviceWhenItsVeilIsUp) {
    // Opened without the helper, which would close the hint that this test is about.
    makeCodeInputView();
    game.step(2);
    EXPECT_FALSE(game.shows(hintWords)) << "the veil is still fading in";
    game.settle();
    ASSERT_TRUE(game.shows(hintWords));
    // The same point opens the code box in the helper, but here the tap goes to the hint and
    // closes it.
    game.tap(Point{125, 112});
    game.settle();
    EXPECT_FALSE(game.shows(hintWords));
    EXPECT_FALSE(game.holdsReply());
    // The window is removed and made anew on the same device, which shows that the mark of having
    // seen the hint outlasts the window.
    layers().front_message.removeChildren();
    makeCodeInputView();
    game.settle();
    EXPECT_FALSE(game.shows(hintWords)) << "it was seen";
    EXPECT_TRUE(game.shows("招待コード入力"));
}

} // namespace
} // namespace torva::old
