/*
 * Checks the count, layout and wording of the craft popup, first as plain rules and then as a
 * window on a running game. The rule tests call the functions with bare numbers and need no game.
 * The window tests share a fixture that loads the four masters before a popup opens, since names
 * and skills are looked up there. Each then opens a popup, settles the run so that its texts and
 * images exist, and reads back what shows, what a press reports or what the count has become.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "old/common/equipment/craft_info.hpp"
#include "old/common/rules/craft_info.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::Not;

TEST(CraftInfoRules, TheSliderCountsWithinOneAndTheLargest) {
    // Starting from 1, nine presses are exactly enough to reach the largest, 10, so the call after
    // the loop tests the upper stop and the one with -1 the lower.
    int count = 1;
    for (int press = 0; press < 9; ++press)
        count = craftStepCount(count, 1, 10);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(craftStepCount(10, 1, 10), 10) << "a tenth press changes nothing";
    EXPECT_EQ(craftStepCount(1, -1, 10), 1);
    // A drag is a share of the largest count: 0 would give no piece and is raised to 1, while 0.55
    // of 10 is 5.5 and comes out as 6.
    EXPECT_EQ(craftDragCount(0, 10), 1);
    EXPECT_EQ(craftDragCount(0.55, 10), 6);
    EXPECT_EQ(craftDragCount(1, 10), 10) << "held at the largest";
}

TEST(CraftInfoRules, RowsAndOptionButtonsStandWhereTheElementAndTheLayoutSay) {
    // The flag moves the same row by 15, from 44.2 to 59.2.
    EXPECT_DOUBLE_EQ(craftSkillRowY(1, false), 44.2);
    EXPECT_DOUBLE_EQ(craftSkillRowY(1, true), 59.2);
    // Two buttons need both a layout of 3 and two labels; lacking either, a single one stands at
    // 0. The first label takes 70 and the second -70.
    EXPECT_EQ(craftOptionXs(3, 2), (std::vector<double>{70, -70}));
    EXPECT_EQ(craftOptionXs(3, 1), (std::vector<double>{0}));
    EXPECT_EQ(craftOptionXs(1, 2), (std::vector<double>{0}));
}

class CraftInfoWindow : public EarlierGame {
protected:
    CraftInfoWindow() {
        loadMasterTables(layers().now_front, {"equip_master", "dinner_master", "gem_master", "equip_skill_master"});
        game.settle();
    }
};

TEST_F(CraftInfoWindow, AnOwnedPieceShowsItsSkillsElementAndStatus) {
    const Record owned = Record::parse(
        R"({"no":70001,"attribute_type":1,"genre":1,"unique_sid":11,"sid":[12,0],"gem_sid":[0],"status":{"hp":120,"1":20}})");
    // Places count from 1, so 0 means that no choice has been reported yet; the second label
    // reports 2.
    int selected = 0;
    (void)craftInfo(70001, 3, {}, 300, {"作成する", "やめる"}, {.equipData = owned},
                    [&selected](int place) { selected = place; });
    game.settle();
    EXPECT_TRUE(game.shows("37mm速射砲"));
    EXPECT_TRUE(game.shows("車体強化Ⅰ")) << "the unique skill";
    EXPECT_TRUE(game.shows("車体強化Ⅱ"));
    EXPECT_TRUE(game.shows("火属性"));
    EXPECT_TRUE(game.shows("会心率"));
    EXPECT_THAT(game.missing(), testing::IsEmpty());
    game.press("やめる");
    EXPECT_EQ(selected, 2);
    EXPECT_FALSE(game.shows("37mm速射砲")) << "a choice closes the popup";
}

TEST_F(CraftInfoWindow, TheFirstLevelStatusWorksOutTheMastersFormulaAtLevelOne) {
    // The row is added before the popup opens, because the formula is read from the master: with
    // level 1 for %d, 1*25+5 gives 30.
    DB_MASTER_DATA()
        .child("equip_master")
        .set("79001",
             Record::parse(R"({"no":79001,"name":"試作機関","info":"","type":8,"value1":"%d*25+5","attribute1":"hp",
                                   "value2":0,"attribute2":"atk"})"));
    (void)craftInfo(79001, 1, {}, 300, {"閉じる"}, {.showInitStatus = true}, [](int) {});
    game.settle();
    ASSERT_TRUE(game.shows("試作機関"));
    EXPECT_THAT(game.images(), Contains("image/font/d_3.png")) << "30 at the first level";
    EXPECT_THAT(game.images(), Not(Contains("image/font/d_%.png"))) << "not the formula's own characters";
}

// The skill and gem columns stand 45 apart: a gem skill's name must not run into the skill beside it.
TEST_F(CraftInfoWindow, ASkillAndAGemSkillOnOneRowKeepApart) {
    const Record owned = Record::parse(R"({"no":70001,"genre":1,"sid":[12],"gem_sid":[21],"status":{"hp":120}})");
    (void)craftInfo(70001, 3, {}, 300, {"作成する", "やめる"}, {.equipData = owned}, [](int) {});
    game.settle();
    ASSERT_TRUE(game.shows("車体強化Ⅱ"));
    ASSERT_TRUE(game.shows("砲撃強化Ⅰ"));
    // Edges may touch but not overlap, so an equal right and left still pass.
    EXPECT_LE(game.findText("車体強化Ⅱ").contentBounds().right, game.findText("砲撃強化Ⅰ").contentBounds().left);
}

TEST_F(CraftInfoWindow, TheSliderStartsAtOneAndThePlusButtonRaisesTheTotal) {
    // The handle is kept because the count is read from it after the presses.
    const CraftInfo popup =
        craftInfo(60001, 1, {}, 240, {},
                  {.countGauge = CraftCountGauge{.numText = "作成数", .priceText = "価格", .price = 50, .maxNum = 10}});
    game.settle();
    EXPECT_TRUE(game.shows("塩むすび"));
    EXPECT_TRUE(game.shows("1個"));
    EXPECT_TRUE(game.shows("50"));
    // Nine presses reach 10 and the tenth must be ignored, so the total stops at 10 * 50 = 500.
    for (int press = 0; press < 10; ++press)
        game.pressImage("image/ui/base/add_42.png");
    EXPECT_EQ(popup.count(), 10);
    EXPECT_TRUE(game.shows("500"));
}

TEST_F(CraftInfoWindow, AGemShowsItsSkillAndAnUnknownNumberSaysSo) {
    (void)craftInfo(30001, 1);
    game.settle();
    EXPECT_TRUE(game.shows("火力プラグイン"));
    // The first popup is cleared away so that the next text can only come from the second call.
    layers().now_front.removeChildren();
    (void)craftInfo(12345, 1);
    game.settle();
    EXPECT_TRUE(game.shows("不明なアイテム"));
}

} // namespace
} // namespace torva::old
