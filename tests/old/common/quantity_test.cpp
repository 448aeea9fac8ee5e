/*
 * Works the two quantity pickers, the slider and the step selector, through their buttons and
 * checks that count, shown text and callbacks agree.
 */
#include "core/game_state.hpp"
#include "old/common/equipment/count_selector.hpp"
#include "old/common/slider.hpp"
#include "tests/support/game.hpp"
#include "toolkit/press.hpp"

namespace torva::old {
namespace {

class Quantity : public testing::Test {
protected:
    // The button must exist before the picker, which is handed it to enable or grey. The second
    // row has no unit and shows a bare number; the third names item 10013 and shows what is held.
    GaugeObject candyPicker(int max) {
        use = makeGeneralButton(game.root(), "image/ui/button/generic_m2.png", "使用する").at(280, 280);
        return makeGaugeObject(game.root(), {280, 120}, max,
                               {.textGroup = {{"使用数", "image/document/icon/10013.png", "個"},
                                              {"上昇値"},
                                              {"所持数", "image/document/icon/10013.png", "個", 1, 10013}},
                                .button = use});
    }

    Game game;
    Button use;
};

TEST_F(Quantity, TheSliderKeepsItsRowsAndButtonUpToDate) {
    // Seven are held against a maximum of 5, so the third row cannot be mistaken for the picker's
    // limit.
    USER_DATA().child("items").set("10013", Record::map({{"no", 10013}, {"num", 7}}));
    const GaugeObject picker = candyPicker(5);
    EXPECT_EQ(picker.count(), 1);
    EXPECT_EQ(picker.rowText(0), "1個");
    EXPECT_EQ(picker.rowText(1), "1");
    EXPECT_EQ(picker.rowText(2), "7個");
    EXPECT_TRUE(touchFlag(use));

    game.press(game.findImage("image/ui/volume_plus.png"));
    game.press(game.findImage("image/ui/volume_plus.png"));
    EXPECT_EQ(picker.count(), 3);
    EXPECT_EQ(picker.rowText(0), "3個");
    EXPECT_EQ(picker.rowText(1), "3");
    EXPECT_EQ(picker.rowText(2), "7個") << "what is held does not move with the count";

    picker.reset(0);
    EXPECT_EQ(picker.count(), 0);
    EXPECT_EQ(picker.rowText(0), "0個");
    EXPECT_FALSE(touchFlag(use)) << "nothing to choose: the button is greyed and refuses";
}

TEST_F(Quantity, TheCountSelectorNeverLeavesItsRange) {
    std::vector<int> heard;
    const CountSelector selector = newCountSelector(game.root(), 4, [&](int count) { heard.push_back(count); });
    selector.at(280, 160);
    // From 1, "-" is silent, "+10" stops at 4, "+" is silent, "-10" stops at 1 and "+" gives 2.
    for (const char* step : {"-", "+10", "+", "-10", "+"})
        game.press(step);
    EXPECT_THAT(heard, testing::ElementsAre(4, 1, 2)) << "a step past an end goes to the end, and one at it is none";
    EXPECT_EQ(selector.count(), 2);
    EXPECT_TRUE(game.shows("2"));

    // With a maximum of 0 the lower end wins: the count is still 1.
    const CountSelector single = newCountSelector(game.root(), 0);
    single.setCount(3);
    EXPECT_EQ(single.count(), 1);
}

} // namespace
} // namespace torva::old
