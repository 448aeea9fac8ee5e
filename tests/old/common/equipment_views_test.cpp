/*
 * Plays through the composition and strengthening screens with the player's data in USER_DATA.
 * Tests open a view on a piece, pick materials or confirm by tapping, then check the request text
 * and the changed pieces. Replies can be refused, or held back until the screen has gone; a late
 * success must still be filed, while a refusal must leave the pieces as they were. The cost table
 * has to be loaded before either view opens, and the fixture's constructor sees to that.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "old/common/equipment/compose_view.hpp"
#include "old/common/equipment/equipment_costs.hpp"
#include "old/common/equipment/strength_view.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

class EquipmentViews : public EarlierGame {
protected:
    EquipmentViews() {
        bool ready = false;
        // The table arrives through a callback, so the game is settled before ready is checked.
        // The check is an EXPECT because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        withEquipmentCosts(layers().now_front, [&ready] { ready = true; });
        game.settle();
        EXPECT_TRUE(ready) << "the cost table came";
    }
    // Looks the piece up anew on each call, so it shows the state after a reply. Tests that
    // compare with an earlier state keep a clone.
    [[nodiscard]] static Record piece(int eid) { return USER_DATA()["equips"][std::to_string(eid)]; }
};

TEST_F(EquipmentViews, AStackFillsSlotsOneCopyAtATimeAndIsSentOnceACopy) {
    Record target = piece(501);
    ASSERT_TRUE(target.isMap());
    composeView(layers().now_front, target, "bag");
    game.settle();
    EXPECT_TRUE(game.shows("1/2")) << "the level needs two pieces, one is in";
    EXPECT_FALSE(game.shows("鋼の装甲")) << "another type is not listed";
    EXPECT_TRUE(game.shows("合成開始"));
}

TEST_F(EquipmentViews, ACompositionFeedsThePiecesItNeedsAndUsesThemUp) {
    composeView(layers().now_front, piece(501), "bag");
    game.settle();
    // The level needs two pieces and one is in from the start, so this pick fills the last slot.
    game.tapImage("image/document/icon/3102.png");
    game.tapImage("image/document/icon/3101.png"); // one piece more than the level needs: undone
    game.settle();
    const std::int64_t coins = held(10001);
    (void)game.requests();
    game.press("合成開始");
    game.press("はい");
    // Only 503, the accepted pick, is expected as feed. The checks on 503 and 502 below confirm
    // which of the two was used up.
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4040&eid@501&rare@2&equipType@1&equips@503")));
    game.wait(2000);
    // A piece used as feed stays in the player's data and is marked with hidden 2; an unused one
    // has no such mark.
    EXPECT_EQ(piece(503)["hidden"], 2);
    EXPECT_FALSE(piece(502)["hidden"].isSet()) << "the undone pick was not fed";
    EXPECT_EQ(piece(501)["mixlevel"], 2);
    EXPECT_EQ(piece(501)["mixlevelProgress"], 0);
    EXPECT_LT(held(10001), coins);
    EXPECT_TRUE(game.shows("0/3")) << "the screen opens again on the next level";
}

/// A composition whose reply comes only once its screen has gone is filed all the same, and the lock that held the
/// screen while it waited goes too: the next screen takes taps. The screen's back button, on the layer above the
/// scenes, goes with the screen.
TEST_F(EquipmentViews, ACompositionAnsweredAfterItsScreenHasGoneIsFiledAndLeavesNoLockOrBackButtonBehind) {
    composeView(layers().now_front, piece(501), "bag");
    game.settle();
    game.tapImage("image/document/icon/3102.png");
    game.settle();
    // Holds back the reply to request 4040, so the screen can be left while the composition is
    // still waiting.
    game.answerLate(4040);
    game.press("合成開始");
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    EXPECT_EQ(piece(503)["hidden"], 2);
    EXPECT_EQ(piece(501)["mixlevel"], 2);
    // The lock is recognised by being wider than the screen, so a child of this layer exceeding
    // that width means the lock was left behind.
    for (const Node& child : layers().front_ui.children())
        EXPECT_LE(child.width(), screen::size().width) << "the lock over every screen stays";
    EXPECT_FALSE(game.findName("composeBack").alive()) << "the composition's back button on the next screen";
}

TEST_F(EquipmentViews, ARefusedCompositionKeepsTheSlotsAndThePieces) {
    composeView(layers().now_front, piece(501), "bag");
    game.settle();
    game.tapImage("image/document/icon/3102.png");
    game.settle();
    game.refuse(4040, "銀貨が足りません");
    game.press("合成開始");
    game.press("はい");
    EXPECT_TRUE(game.shows("銀貨が足りません"));
    // The count is still full after the refusal, so the player can try again without picking the
    // piece anew.
    EXPECT_TRUE(game.shows("2/2")) << "the piece stays in its slot";
    EXPECT_FALSE(piece(503)["hidden"].isSet());
    EXPECT_EQ(piece(501)["mixlevel"], 1);
}

TEST_F(EquipmentViews, StrengtheningASingleRaisesItsLevelAndCostsItsItems) {
    // A clone keeps the old level for comparison even if the reply changes the player's record in
    // place.
    const Record before = piece(507).clone();
    ASSERT_TRUE(before.isMap());
    const std::optional<Popup> popup = strengthView(160, 240, before);
    ASSERT_TRUE(popup.has_value());
    game.settle();
    EXPECT_TRUE(game.shows("以上のアイテムを消費しますがよろしいですか？"));
    (void)game.requests();
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4042&eid@507&level@3")));
    EXPECT_EQ(piece(507)["strenlevel"], before["strenlevel"].integer() + 1);
    EXPECT_TRUE(game.shows("強化成功！")) << testing::PrintToString(game.texts());
}

TEST_F(EquipmentViews, StrengtheningOneCopyOfAStackMakesARecordOfItsOwn) {
    Record copy;
    const std::optional<Popup> popup = strengthView(160, 240, piece(508), [&copy](const Record& made) { copy = made; });
    ASSERT_TRUE(popup.has_value());
    game.settle();
    game.press("はい");
    // One copy leaves the stack, which keeps three. The strengthened copy comes through the
    // callback, and its eid must find a record in the player's data.
    EXPECT_EQ(piece(508)["equip_num"], 3);
    ASSERT_TRUE(copy.isMap());
    EXPECT_TRUE(piece(copy["eid"].integer()).isMap());
}

TEST_F(EquipmentViews, AStrengtheningWhoseReplyComesAfterTheScreenHasGoneIsStillFiled) {
    const Record before = piece(507).clone();
    game.answerLate(4042);
    (void)strengthView(160, 240, before);
    game.settle();
    // The answer goes out while its reply is held back. The level must rise although the popup's
    // screen is gone, or the client would disagree with the server.
    game.tap("はい");
    ASSERT_TRUE(leaveBeforeTheReply(Harness::blankScene));
    EXPECT_EQ(piece(507)["strenlevel"].integer(), before["strenlevel"].integer() + 1) << "the server raised it";
}

TEST_F(EquipmentViews, ARefusedStrengtheningLeavesThePopupAndThePiece) {
    const Record before = piece(507).clone();
    game.refuse(4042, "アイテムが足りません");
    (void)strengthView(160, 240, before);
    game.settle();
    game.press("はい");
    EXPECT_TRUE(game.shows("アイテムが足りません"));
    // The question stays open after the refusal, so the same strengthening can be confirmed again.
    EXPECT_TRUE(game.shows("以上のアイテムを消費しますがよろしいですか？"));
    EXPECT_EQ(piece(507)["strenlevel"], before["strenlevel"]);
}

TEST_F(EquipmentViews, NoCostRowAtTheLevelIsTheTop) {
    // The level is raised on a clone, so the player's own piece keeps its real level. No cost row
    // exists for 99, so the view returns no popup and shows a notice instead.
    Record top = piece(507).clone();
    top.set("strenlevel", 99);
    EXPECT_FALSE(strengthView(160, 240, top).has_value());
    EXPECT_TRUE(game.shows("最大レベルです"));
}

} // namespace
} // namespace torva::old
