/*
 * Plays a level-up window over an earlier game and checks that the player's level, stamina and
 * caps change as soon as it is made, while the window itself stays until a tap after 1400 ms.
 */
#include "core/layers.hpp"
#include "old/common/level_up_view.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

Record levelUp() {
    return Record::map({{"bLv", 9},
                        {"aLv", 10},
                        {"bStaminaMax", 60},
                        {"aStaminaMax", 62},
                        {"bUnitLv", 20},
                        {"aUnitLv", 22},
                        {"aStamina", 62}});
}

using LevelUpView = EarlierGame;

TEST_F(LevelUpView, TakesTheNewValuesAtOnceAndClosesOnlyAfterItHasPlayed) {
    makeLevelUpView(levelUp(), true);
    EXPECT_EQ(earlier().LEVEL, 10);
    EXPECT_EQ(earlier().STAMINA, 62);
    EXPECT_EQ(earlier().STAMINA_MAX, 62);
    EXPECT_EQ(UNITLV(), 22);
    game.wait(800);
    EXPECT_TRUE(game.shows("装備の最大熟練Lv"));
    EXPECT_TRUE(game.shows("22"));
    game.tap(Point{160, 400});
    game.wait(100);
    EXPECT_TRUE(game.shows("装備の最大熟練Lv")) << "a tap before 1400 ms does nothing";
    // Brings the total to 800 + 100 + 700 = 1600 ms, past the 1400 ms from which a tap closes the
    // window.
    game.wait(700);
    game.tap(Point{160, 400});
    game.wait(100);
    EXPECT_FALSE(game.shows("装備の最大熟練Lv"));
    EXPECT_TRUE(layers().front_message.children().empty());
}

} // namespace
} // namespace torva::old
