/*
 * Covers the screens beside the main team scene: the side-panel picker, pinch zoom, the affection
 * reward and the enhancement panel, together with the promotion rules behind that panel. The panel
 * tests replace some server answers with fixed ones from serveGrowth, so costs and ranks are known
 * in advance. Their fixture opens the team scene, adds the global menu and then the list, in that
 * order, because the menu's back button and the list both work on the scene that is open.
 */
#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "localserver/handler.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/team/affection_reward.hpp"
#include "scenes/team/enhancement_panel.hpp"
#include "scenes/team/pinch_zoom.hpp"
#include "scenes/team/rules/promotion.hpp"
#include "scenes/team/side_panel_picker.hpp"
#include "scenes/team/team_scene.hpp"
#include "tests/support/game.hpp"

namespace torva::team {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(SidePanelPicker, TurnsPagesChangesASlotAndStarts) {
    Game game{{.account = Account::Veteran}};
    int started = 0;
    // The start button hands its team number to the callback, which the end of the test compares
    // with team 1.
    const TeamPicker picker = _teamSetUp(
        game.root(), TeamType::Quest,
        {.sortie = {.button = SortieButton{.pushFunc = [&](int teamNo) { started = teamNo; }}, .isSkip = true}});
    game.settle();
    EXPECT_TRUE(game.shows("【妖精言語】"));
    game.press("スキル表示");
    EXPECT_FALSE(game.shows("【妖精言語】"));

    const auto pressPortrait = [&](const char* slot) {
        game.press(asGroup(picker.find(slot)).find("icon").localToContent());
    };
    // Opening a member hides the picker without destroying it, and back reveals the same one. The
    // second visit removes the member instead.
    pressPortrait("slot2");
    EXPECT_FALSE(picker.visible());
    game.pressName("back");
    EXPECT_TRUE(picker.visible());
    pressPortrait("slot2");
    game.pressImage("image/ui/Team_off.png");

    EXPECT_TRUE(picker.visible());
    EXPECT_TRUE(picker.team()[2].empty());
    // The skill texts that were switched off above are shown again once the picker returns from
    // the change.
    EXPECT_TRUE(game.shows("【妖精言語】"));

    game.press("出撃");
    // Starting destroys the picker, so the handle must report it dead and not merely hidden.
    EXPECT_FALSE(picker.alive());
    EXPECT_EQ(started, 1);
    EXPECT_THAT(game.missing(), IsEmpty());
}

// 199 holds one whole hundred, so it earns 7 once, and 99 earns nothing. Without fairy_bonus a
// hundred is worth 5: 300 gives 3 x 5 = 15.
TEST(SidePanelPicker, TheFairyBonusCountsWholeHundreds) {
    const auto bonus = [](const char* reply) { return TeamModel({}, Record::parse(reply)).fairyBonus(); };
    EXPECT_EQ(bonus(R"({"total_fairy": 199, "fairy_bonus": 7})"), 7);
    EXPECT_EQ(bonus(R"({"total_fairy": 99, "fairy_bonus": 7})"), 0);
    EXPECT_EQ(bonus(R"({"total_fairy": 300})"), 15);
}

TEST(PinchZoom, EachNewFingerPinchesFromThePresentScale) {
    Game game;
    const Node art = newRect(game.root(), 100, 100);
    const TouchListener listen = pinchListener(art);
    // A finger is recognised by the point where it started, so start stays the same through its
    // phases while x moves.
    const auto touch = [&](TouchPhase phase, double start, double x) { listen({phase, {x, 0}, {start, 0}}); };
    touch(TouchPhase::Began, 0, 0);
    // One finger alone must not scale, but its move counts: later distances are measured from x =
    // 10.
    touch(TouchPhase::Moved, 0, 10);
    EXPECT_EQ(art.xScale(), 1);
    // The second finger lands 100 away from the first and moves to 150 away, a factor of 1.5.
    touch(TouchPhase::Began, 110, 110);
    touch(TouchPhase::Moved, 110, 160);
    EXPECT_EQ(art.xScale(), 1.5);
    touch(TouchPhase::Ended, 110, 160);
    // The next finger starts 80 away and ends 160 away, which doubles the present 1.5 to 3.
    // Measured from the original scale it would give 2.
    touch(TouchPhase::Began, 90, 90);
    touch(TouchPhase::Moved, 90, 170);
    EXPECT_EQ(art.yScale(), 3);
}

// The sixth reward falls directly below the first, 50 lower in the same column. The last entry
// also carries a record of its own, as a booster does.
TEST(AffectionReward, ListsFiveToARow) {
    Game game;
    affectionReward(Record::parse(R"({"reward": [[10030, 1], [10031, 2], [10032, 3], [10033, 4], [10034, 5], [10035, 6],
                                                 [2001, 1, {"no": 2001, "level": 1}]]})"));
    game.settle();
    const auto place = [&](int no) { return game.findImage(itemIconPath(no)).localToContent(); };
    EXPECT_EQ(place(10035) - place(10030), (Point{0, 50}));
    EXPECT_THAT(game.missing(), IsEmpty());
}

// Answers for the panel, chosen so that each obstacle can be met: cost1 asks for 9999 pieces,
// while cost2 needs one. Requests 903 and 804 share the same detail, so characters and classes
// open alike.
void serveGrowth(server::Registry& registry) {
    const auto detail = [](server::Call& call) -> server::Answer {
        Record reply = Record::parse(R"({
            "rank_up": {"rank": 4, "cost": [[10020, 5]], "coin": 100}, "rank_up_text": "レベル上限が上がります",
            "break_up": {"break_level": 1, "hp": 50, "coin": 100,
                         "cost1": [[10020, 9999]], "cost2": [[10021, 1]], "cost3": [[10022, 1]]},
            "active_skill_num": 1, "passive_skill_num": 1})");
        // The active skill is given 99 so that it counts as fully raised, and powerUp1 reports the
        // highest level.
        reply.set("active_skill", Record::list({skillRecord(call, 100011, 99)}));
        reply.set("passive_skill", Record::list({skillRecord(call, 100012)}));
        return reply;
    };
    registry.handle(903, detail);
    registry.handle(804, detail);
    // Rank 5 is what lifts the awakening tab's complaint about a rank that is too low.
    registry.handle(901, [](server::Call&) -> server::Answer { return Record::parse(R"({"chara": {"rank": 5}})"); });
    registry.handle(902, [](server::Call&) -> server::Answer {
        return Record::parse(R"({"chara": {"break_level": 1}, "new_items": [{"no": 10021, "num": 7}]})");
    });
}

class EnhancementPanelTest : public testing::Test {
protected:
    Game game{{.account = Account::Veteran, .handlers = serveGrowth}};

    // Looks the scene up at every call, so it follows the present view. The cast throws when that
    // is not a team scene.
    TeamScene& scene() const { return dynamic_cast<TeamScene&>(*gm().nowView()); }

    // Leaves the test on the panel of the unit that the list has selected.
    void enhance(SelectList type, SelectMenuOptions options = {}) {
        game.open("mode_team");
        makeGlobalMenu("team", {.sideHide = true, .backFunc = [this] { scene().goBack(); }});
        openEnhancementList(scene().state(), type, std::move(options));
        game.settle();
        game.pressName("enhanceButton");
    }

    // The YES button stands for the preview. Taps skip the celebration until the button has gone,
    // and the limit of 20 turns a preview that never closes into a failure instead of an endless
    // loop.
    void confirmAndWatch() {
        game.pressImage("image/ui/Team_skill_YES.png");
        for (int taps = 0; taps < 20 && game.showsImage("Team_skill_YES"); ++taps)
            game.press(Point{20, 20});
        EXPECT_FALSE(game.showsImage("Team_skill_YES"));
    }
};

TEST_F(EnhancementPanelTest, RanksUpAndThenAwakens) {
    enhance(SelectList::Chara);
    game.pressName("enhanceTab2");
    game.pressName("costSlot");
    EXPECT_TRUE(game.shows("ランク不足です"));

    game.pressName("enhanceTab1");
    game.pressName("decide");
    // The refusal meets the first YES. confirmAndWatch then presses the same button again, which
    // works because the preview stayed open.
    game.refuse(901, "だめ");
    game.pressImage("image/ui/Team_skill_YES.png");
    confirmAndWatch();

    game.pressName("enhanceTab2");
    game.pressName("costSlot");
    // The unaffordable cost is refused at the choice, and cost2 can still be picked afterwards.
    // Its number must reach the request.
    game.pressName("cost1");
    EXPECT_TRUE(game.shows("素材が足りません"));
    game.pressName("cost2");
    game.pressName("decide");
    confirmAndWatch();
    EXPECT_THAT(game.requests(), Contains(testing::MatchesRegex("reqcode@902&charaNo@[0-9]+&costNo@2")));

    game.pressName("enhanceTab3");
    game.pressName("powerUp1");
    EXPECT_TRUE(game.shows("最大レベルです"));
    // Back to the list, where the enhance button is waiting again.
    game.pressName("listButton");
    EXPECT_TRUE(game.findName("enhanceButton").alive());
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(EnhancementPanelTest, ABoosterOnlyTrains) {
    enhance(SelectList::Fairy);
    // A booster is asked for with the same request as a character, but with its fid added.
    EXPECT_THAT(game.requests(), Contains(testing::MatchesRegex("reqcode@903&charaNo@[0-9]+&fid@[0-9]+")));
    EXPECT_TRUE(game.shows("交流"));
    game.pressName("itemSlot");
    EXPECT_TRUE(game.showsImage(itemIconPath(10033)));
}

TEST_F(EnhancementPanelTest, AClassOpensOnItsSkillSlots) {
    game.open("mode_team");
    makeGlobalMenu("team", {.sideHide = true, .backFunc = [this] { scene().goBack(); }});
    // The list offers characters. The selection arrives by value, so replacing its data with class
    // 1 changes what the panel opens and not the list's own copy.
    const auto asClass = [this](Enhancement selection) {
        selection.data = USER_DATA()["chara_players"][1];
        openEnhancementPanel(scene().state(), selection);
    };
    makeSelectMenu(scene().state().mainGroup, SelectList::Chara, {.enhanceFunc = asClass});
    game.settle();
    game.pressName("enhanceButton");
    EXPECT_THAT(game.requests(), Contains("reqcode@804&charaNo@1"));
    game.pressName("powerUp2");
    // The skill window puts its own step on the way back: the first back returns to the panel, the
    // second to the main view.
    EXPECT_EQ(scene().state().backState, BackState::PlayerSkill);
    game.pressName("back");
    EXPECT_EQ(scene().state().backState, BackState::Enhance);
    game.pressName("back");
    EXPECT_TRUE(game.findName("teamButton").alive());
}

TEST(Promotion, NamesTheFirstObstacle) {
    Game game;
    SetUserData(Record::map({{"no", 10000}, {"num", 100}}));
    SetUserData(Record::map({{"no", 10020}, {"num", 5}}));
    // No next rank means the top. An empty cost list counts as missing materials, and materials
    // are named before coins, as the row lacking both shows. The last row passes because the
    // rank-up looks at the first cost pair and not at the 99 pieces in the second.
    const std::pair<const char*, Obstacle> rankUps[] = {
        {"{}", Obstacle::TopRank},
        {R"({"cost": [], "coin": 1})", Obstacle::Materials},
        {R"({"cost": [[10020, 6]], "coin": 101})", Obstacle::Materials},
        {R"({"cost": [[10020, 5]], "coin": 101})", Obstacle::Coins},
        {R"({"cost": [[10020, 5], [10021, 99]]})", Obstacle::None},
    };
    for (const auto& [next, obstacle] : rankUps)
        EXPECT_EQ(rankUpObstacle(Record::parse(next)), obstacle) << next;

    const Record top = Record::map({{"rank", 5}});
    // An empty next step means the top, whatever was chosen. After that coins come before the
    // choice: 101 coins exceed the 100 held, while with 100 the absent choice is the obstacle.
    EXPECT_EQ(awakeningObstacle(top, {}, true), Obstacle::TopAwakening);
    EXPECT_EQ(awakeningObstacle(top, Record::map({{"coin", 101}}), false), Obstacle::Coins);
    EXPECT_EQ(awakeningObstacle(top, Record::map({{"coin", 100}}), false), Obstacle::NoChoice);
}

} // namespace
} // namespace torva::team
