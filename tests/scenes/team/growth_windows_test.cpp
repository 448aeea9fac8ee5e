/*
 * Drives the growth windows through button presses and compares three things: what the player
 * sees, the requests sent and the user data afterwards. A test first edits the account on the
 * server and reloads the client through the fixture's base, and only then opens a window. Some
 * windows are reached through the team scene or the picker, others are opened directly with a
 * callback that reports the result. Refused requests are used to show that a window keeps its
 * state until the server agrees.
 */
#include "core/scene_manager.hpp"
#include "scenes/team/enhancement_panel.hpp"
#include "scenes/team/growth/booster_window.hpp"
#include "scenes/team/growth/skill_window.hpp"
#include "scenes/team/side_panel_picker.hpp"
#include "scenes/team/team_scene.hpp"
#include "tests/scenes/team/growth_game.hpp"

namespace torva::team {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GrowthWindowsTest : public GrowthGame {
protected:
    // Goes straight to the server as this account, so these requests do not appear in
    // game.requests() and exact lists of what a window sent stay valid.
    Record ask(const std::string& request) { return game.server().ask(game.uid(), "reqcode@" + request); }

    /// Through the first slot of the side-panel picker.
    void openProtagonist() {
        const TeamPicker picker = _teamSetUp(game.root(), TeamType::Quest);
        game.settle();
        game.press(asGroup(picker.find("slot1")).find("icon").localToContent());
    }

    // The panel asks twice: decide opens the preview, and its YES button sends the request. The
    // wait lets the animation after it run before the test reads the screen.
    void confirmPreview() {
        game.pressName("decide");
        game.pressImage("image/ui/Team_skill_YES.png");
        game.wait(1000);
        game.settle();
    }
};

TEST_F(GrowthWindowsTest, ABoosterIsFedFromTheTeamSceneAndANewLevelClosesItsWindow) {
    edit([](server::Player& player) {
        player.grant({{2001}, {10033, 2}});
        // Brings the booster to the exp of level 30, high enough that one small item does not
        // bring a new level and the window stays open.
        server::gainFairyExp(player, 1, player.call().master("fairy_lv_master", 30)["exp"].integer());
    });
    game.open("mode_team");
    game.pressName("equipSpEntry");
    game.press("強化");
    chooseItem(10034);
    // Choosing a second item replaces the first, so the request names 10033 alone.
    game.pressName("item10033");
    decide();
    EXPECT_THAT(game.requests(), Contains("reqcode@910&fid@1&itemNo@10033&count@1"));
    EXPECT_TRUE(game.shows("強化を行いました"));
    // After a feeding without a new level the window remains, with its choice cleared.
    EXPECT_EQ(textOf("count"), "--");

    game.open(Game::blankScene);
    grant({{10035, 9}});
    int closed = 0;
    equipSpEnhance(USER_DATA()["fairys"][1], [&] { ++closed; });
    game.settle();
    chooseItem(10035);
    // Read before deciding, because the new level closes the window and takes this label with it.
    const std::string previewed = textOf("levelPreview");
    decide();
    dismiss();
    EXPECT_EQ("Lv" + USER_DATA()["fairys"][1]["level"].text(), previewed);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.findName("itemSlot").alive());
}

TEST_F(GrowthWindowsTest, ThePanelStopsABoosterAtLevelFive) {
    grant({{2001}, {10035, 2}});
    game.open("mode_team");
    // The cast to a reference throws if the present view is not the team scene, so the scene must
    // be open first.
    openEnhancementList(dynamic_cast<TeamScene&>(*gm().nowView()).state(), SelectList::Fairy);
    game.settle();
    game.press("詳細");
    EXPECT_TRUE(game.showsImage("icon_job_f.png"));
    game.pressName("closeButton");
    game.pressName("enhanceButton");
    chooseItem(10035);
    // The first confirmation is refused and must leave the level at 1. NO then returns from the
    // preview, and the second confirmation works without choosing the item again, so the choice
    // outlives the refusal.
    game.refuse(910, "だめ");
    confirmPreview();
    EXPECT_EQ(USER_DATA()["fairys"][1]["level"], 1);
    game.pressImage("image/ui/Team_skill_NO.png");
    confirmPreview();
    // The panel sends its own cap along, and the booster ends exactly there although the item
    // could be worth more.
    EXPECT_THAT(game.requests(), Contains("reqcode@910&fid@1&itemNo@10035&count@1&maxLevel@5"));
    EXPECT_EQ(USER_DATA()["fairys"][1]["level"], 5);
    EXPECT_TRUE(game.shows("Lv最大"));
}

TEST_F(GrowthWindowsTest, ASkillRisesSeveralLevelsForMaterials) {
    grant({{10022, 3}});
    Record result;
    skillLevelUp(USER_DATA()["charas"][101], ask("903&charaNo@101")["active_skill"][1], false,
                 [&](const Reply& reply) { result = reply.data(); });
    // MAX asks for more levels than three materials can pay, which is reported without a request.
    // Seven steps down leave two.
    game.pressImage("image/ui/Team_skill_MAX.png");
    game.press("強化");
    EXPECT_TRUE(game.shows("素材が足りません"));
    for (int i = 0; i < 7; ++i)
        game.pressImage("image/ui/Team_skill_MINUS.png");
    game.press("強化");
    ASSERT_TRUE(game.until([&] { return result.present(); }));
    // The level field counts the steps, not the target: two steps end at level 3. The exact list
    // also proves that the attempt without enough materials sent nothing.
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@904&charaNo@101&skillNo@101011&skillType@1&level@2"));
    EXPECT_EQ(USER_DATA()["charas"][101]["active_skill_data"][1]["level"], 3);
    EXPECT_EQ(itemCount(10022), 0);
    EXPECT_FALSE(game.shows("必要素材"));
}

TEST_F(GrowthWindowsTest, AClassAcquiresASkillForPoints) {
    // Five points pay for exactly one level, leaving 0. One PLUS therefore asks for too much, and
    // MINUS returns to the affordable single step.
    edit([](server::Player& player) { server::storedChara(player, 1).set("skill_point", 5); });
    Record skill = ask("804&charaNo@1")["passive_skill"][2];
    skill.set("skill_point", 5);
    Record result;
    skillLevelUp(USER_DATA()["chara_players"][1], skill, true, [&](const Reply& reply) { result = reply.data(); });
    game.pressImage("image/ui/Team_skill_PLUS.png");
    game.press("獲得");
    EXPECT_TRUE(game.shows("スキルptが足りません"));
    game.pressImage("image/ui/Team_skill_MINUS.png");
    game.press("獲得");
    ASSERT_TRUE(game.until([&] { return result.present(); }));
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@907&charaNo@1&skillNo@100022&skillType@2&level@1"));
    EXPECT_EQ(result["new_skill"], true);
    EXPECT_EQ(result["skill_point"], 0);
}

TEST_F(GrowthWindowsTest, TheProtagonistLevelsAndSwitchesGender) {
    openProtagonist();
    game.pressName("lvUpButton");
    chooseItem(10030);
    confirmPreview();
    EXPECT_EQ(textOf("level"), "2");
    EXPECT_EQ(USER_DATA()["chara_players"][1]["level"], 2);
    EXPECT_FALSE(game.findName("itemSlot").alive());

    game.pressName("gender");
    // Asks the server, since the picture alone would not show that the change was stored.
    EXPECT_EQ(ask("804&teamNo@1")["gender"], 2);
    game.pressName("closeUp");
    EXPECT_TRUE(game.shows("プロフィール"));
    game.pressName("closeButton");
    game.pressName("back");
    EXPECT_TRUE(game.findName("slot1").alive());
}

TEST_F(GrowthWindowsTest, AnOpenedClassIsKeptAmongTheClassesAndChangedTo) {
    edit([](server::Player& player) {
        // The 20000 coins join the 10000 of a new account, and opening the class spends them all,
        // which the count of 0 below relies on.
        player.grant({{10000, 20000}, {10021, 5}, {10043, 10}});
        server::storedChara(player, 1).set("level", 10);
        server::storedChara(player, 2).set("level", 20);
    });
    openProtagonist();
    game.pressName("classButton");
    // Class 6 still lacks levels with these settings, while class 7 can be opened, so both
    // outcomes come from one account.
    game.pressName("class6");
    game.pressName("decide");
    EXPECT_TRUE(game.shows("クラスレベルが足りません"));
    game.pressName("back");

    game.pressName("class2");
    game.pressName("class7");
    decide();
    // Taps on until the celebration has run through to its message, however many taps that needs.
    ASSERT_TRUE(game.until([&] {
        game.tap(Point{20, 20});
        return game.shows("開放しました");
    }));
    // An opened class belongs in chara_players. It must not slip into charas, which holds the
    // characters.
    EXPECT_TRUE(USER_DATA()["chara_players"][7].present());
    EXPECT_TRUE(USER_DATA()["charas"][7].absent());
    EXPECT_EQ(itemCount(10000), 0);

    // The change of class is sent on leaving the window. When it is refused the window stays, and
    // the second back sends it again and closes.
    game.refuse(906, "だめ");
    game.pressName("back");
    EXPECT_TRUE(game.findName("class7").alive());
    game.pressName("back");
    EXPECT_THAT(game.requests(), Contains("reqcode@906&teamNo@1&classNo@7"));
    EXPECT_FALSE(game.findName("class7").alive());
    EXPECT_TRUE(game.showsImage("chara/chr_7.png"));
}

} // namespace
} // namespace torva::team
