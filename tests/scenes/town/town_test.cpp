/*
 * Plays the town, farm and dispatch scenes as a player would and checks the requests sent, the
 * item counts and the scene reached. The Town fixture opens a scene and gives it time to come to
 * rest before a test touches it. Balances are read from client state, so a test captures them
 * before the press that changes them. Timed rewards are reached by skipping the clock.
 */
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "tests/support/game.hpp"

namespace torva::town {
namespace {

using namespace testing;

class Town : public Test {
protected:
    void enter(std::string_view scene, const Record& post = {}) {
        game.open(scene, post);
        game.wait(500);
    }
    /// Waits out the slides and fades too.
    template <class Target>
    void press(const Target& target) {
        game.press(target);
        game.wait(700);
    }
    void back() { press(game.findName("back")); }

    static constexpr Point firstRow{250, 40};
    Game game{{.account = Account::Veteran}};
};

TEST_F(Town, NoSceneIsADeadEnd) {
    for (const auto& [scene, exit] : {std::pair{"mode_town", "mode_home"}, {"mode_farm", "mode_town"}}) {
        // Armed before the scene opens, because the request it refuses goes out during the opening
        // itself.
        game.refuse(1307, "だめ");
        enter(scene);
        EXPECT_TRUE(game.shows("だめ"));
        game.press("戻る");
        EXPECT_EQ(game.scene(), exit);
    }
    game.refuse(4220, "だめ");
    enter("mode_dispatch");
    back();
    EXPECT_EQ(game.scene(), "mode_town");

    // Starts from the town that the step above returned to; a single back then has to reach home.
    game.refuse(1400, "満員");
    press("派遣");
    EXPECT_TRUE(game.shows("満員"));
    back();
    EXPECT_EQ(game.scene(), "mode_home");

    enter("mode_delivery");
    back();
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST_F(Town, TheHubHarvestsAndLeadsIntoTheArena) {
    enter("mode_town");
    const double stamina = itemCount(ITEM_STAMINA);
    press("燃料生成");
    EXPECT_THAT(game.requests(), Contains("reqcode@1304&gen@1&prod@90"));
    EXPECT_TRUE(game.findText("0/120").alive());
    // Nothing is left to harvest, so the second press must add nothing: the balance ends only the
    // first harvest's 90 higher.
    press("燃料生成");
    EXPECT_EQ(itemCount(ITEM_STAMINA), stamina + 90);
    press("模擬戦");
    EXPECT_EQ(game.scene(), "mode_arena");
}

TEST_F(Town, AHarvestedFarmCountsUpFromZeroByElapsedTime) {
    enter("mode_farm");
    game.pressName("harvest");
    game.refuse(1307, "だめ"); // Keeps the view that is built before the new state arrives.
    ASSERT_TRUE(game.until([&] { return game.shows("旅糧+0"); }));
    game.skipTime(120);
    // The skipped 120 seconds read 0:02:00 and this wait lets the count run on, so the text looked
    // for stops before the last digit.
    game.wait(1100);
    EXPECT_FALSE(game.shows("MAX"));
    EXPECT_TRUE(game.shows("0:02:0"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Town, TheFarmSceneHarvestsAndStandsOnTheNewState) {
    enter("mode_farm");
    const double stamina = itemCount(ITEM_STAMINA);
    game.pressName("harvest");
    ASSERT_TRUE(game.until([&] { return game.shows("旅糧を90獲得しました"); }));
    game.settle();
    EXPECT_THAT(game.requests(), IsSupersetOf({"reqcode@1304&gen@1&prod@90", "reqcode@1307"}));
    EXPECT_EQ(itemCount(ITEM_STAMINA), stamina + 90);
    EXPECT_TRUE(game.shows("旅糧+0"));
    EXPECT_FALSE(game.showsImage("farm_stamina"));
}

TEST_F(Town, TheOfficeSendsATeamAndCollectsItLater) {
    enter("mode_town");
    press("派遣");
    press(firstRow);
    press("派遣開始");
    EXPECT_THAT(game.requests(), Contains("reqcode@1402&team_pid@102,110,105,103&index@1&team_no@1&percent@90"));
    // The dispatch takes about 1800 seconds: 600 gone here leave just under 20 minutes, and the
    // 1200 skipped further down complete it.
    game.skipTime(600);
    game.step(2);
    EXPECT_TRUE(game.shows("残り 0:19:5"));

    // Team 1 is still selected and already out, so this row carries the stamp and starting brings
    // only a notice. The second tab's team is free and shows no stamp.
    press(firstRow + Point{0, 80});
    EXPECT_TRUE(game.showsImage("Dispatch_stamp2"));
    press("派遣開始");
    EXPECT_TRUE(game.shows("派遣中です"));
    game.pressName("teamTab2");
    EXPECT_FALSE(game.showsImage("Dispatch_stamp2"));
    back();
    back();

    game.skipTime(1200);
    const double coins = itemCount(ITEM_NO_COIN);
    press("派遣");
    press(firstRow);
    // The coins arrive with the press on the row, before the notice is confirmed.
    EXPECT_EQ(itemCount(ITEM_NO_COIN), coins + 800);
    game.press("確認");
    EXPECT_FALSE(game.showsImage("dispatch_btn3"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Town, PartnersLeaveAsShownAndTheirReturnReloadsTheList) {
    constexpr Point firstControl{438, 56};
    enter("mode_dispatch");
    press(firstControl);
    game.pressImage("image/document/icon/role_12.png");
    // Adding the second partner is refused, so the team goes out with 12 alone and -1 in its five
    // other places.
    game.refuse(4450, "だめ");
    game.pressImage("image/document/icon/role_11.png");
    game.pressImage("image/ui/dispatch/formation_dispatch.png");
    EXPECT_THAT(game.requests(), Contains("reqcode@4224&team_pid@12,-1,-1,-1,-1,-1&index@1&percent@0"));
    EXPECT_TRUE(game.shows("派遣を開始しました"));

    game.skipTime(1801);
    game.step(2);
    game.settle();
    const double coins = itemCount(ITEM_NO_COIN);
    game.press("受け取り");
    EXPECT_EQ(itemCount(ITEM_NO_COIN), coins + 600);
    game.press(Point{30, 160});
    EXPECT_TRUE(game.shows("報酬"));
    game.wait(1000);
    press(Point{30, 160});
    EXPECT_FALSE(game.shows("報酬") || game.shows("受け取り"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Town, PartnersCanBeCalledBack) {
    enter("mode_dispatch");
    press("編成");
    game.pressImage("image/document/icon/role_12.png");
    game.pressImage("image/ui/dispatch/formation_dispatch.png");
    press("派遣中");
    game.pressImage("image/ui/dispatch/formation_cancel.png");
    EXPECT_TRUE(game.shows("派遣を中止しました"));
    EXPECT_FALSE(game.shows("完了まで"));
}

TEST(TownTutorial, GoesHomeEvenWhenTheSaveFails) {
    Game game{{.tutorialState = 60}};
    game.open("mode_town");
    // 305 is the request that saves the tutorial state. Its refusal must not hold the player here:
    // the client still moves from 60 to 70.
    game.refuse(305, "だめ");
    for (int box = 0; box < 3; ++box)
        game.press(screen::center);
    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_TRUE(USER_DATA()["tutorialState"].is(70));
}

} // namespace
} // namespace torva::town
