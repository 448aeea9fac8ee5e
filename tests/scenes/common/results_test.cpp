/*
 * Shows the windows that follow a battle, from rewards and growth effects to the result panels and
 * the stage details, and checks them by their texts, images, gauges and sounds. The fixture holds
 * a Game on a veteran account and a counter that the windows' end callback raises. Most tests feed
 * in a reply-like Record, let time pass until an animation has reached a known point, and then
 * close the window by a touch. Expected names and thresholds are largely read from the master
 * tables, so they follow the data.
 */
#include "core/game_state.hpp"
#include "platform/audio.hpp"
#include "platform/inspection.hpp"
#include "platform/scroll_widget.hpp"
#include "scenes/common/effects/growth_effects.hpp"
#include "scenes/common/results/battle_result_panel.hpp"
#include "scenes/common/results/result_window.hpp"
#include "scenes/common/results/stage_detail.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// GoogleTest builds a new fixture for each test, so ends starts from 0 and the Game is fresh every
// time.
class Results : public testing::Test {
protected:
    static bool rewardLoopPlays() {
        // Channels count from 1, so the last one is totalChannels itself.
        for (int channel = 1; channel <= audio::totalChannels; ++channel)
            if (audio::playingPath(channel).ends_with("result_loop.mp3")) return true;
        return false;
    }

    /// How full the gauge beside that level is.
    double shareBeside(std::string_view label) const {
        // Label and gauge are children of one parent, and the first part with a linear wipe is
        // taken as the gauge. Without one the answer is -1, which no expected share equals.
        for (const Node part : game.findText(label).parent().children())
            if (part.effect().kind == Effect::Kind::LinearWipe) return part.effect().amount;
        return -1;
    }

    Game game{{.account = Account::Veteran}};
    int ends = 0;
    Action countEnd = [this] { ++ends; };
};

TEST_F(Results, RewardWindowTellsEachKindOfRecordByItsFields) {
    // The fields decide the master table: eid goes with equipment, class with a character,
    // is_equip with an avatar. No record names 101, yet that character's name is expected too,
    // next to the avatar 501.
    makeRewardWindow(game.root(), Record::parse(R"([{"no": 10000, "add_qty": 123456789}, {"no": 30001, "add_qty": 0},
        {"no": 70001, "eid": 5}, {"no": 102, "class": 1, "duplicate_flag": "重複"}, {"no": 501, "is_equip": true}])"),
                     countEnd,
                     {.bonusList = Record::parse(R"([{"no": 2001, "fid": 3}])"),
                      .damage_data = Record::map({{"total_damage", 987654}, {"now_damage", 4321}})});
    game.wait(3000);
    const auto nameOf = [](const char* table, int no) { return _getMaster(table, no)["name"].text(); };
    EXPECT_THAT(game.texts(),
                IsSupersetOf({nameOf("item_master", 10000), nameOf("gem_master", 30001), nameOf("equip_master", 70001),
                              nameOf("chara_master", 102), nameOf("chara_master", 101), nameOf("fairy_master", 2001)}));
    EXPECT_TRUE(game.showsImage("icon_avatar_501"));
    // None of these records carries a level, so no badge for level 0 may appear.
    EXPECT_FALSE(game.showsImage("lv_0"));
    // The mark has to sit in the cell of the entry from bonusList, not just somewhere in the
    // window.
    EXPECT_EQ(game.findText("bonus").parent(), game.findText(nameOf("fairy_master", 2001)).parent());
    EXPECT_THAT(game.missing(), IsEmpty());

    EXPECT_TRUE(rewardLoopPlays());
    game.press("確認");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(rewardLoopPlays());
    EXPECT_FALSE(game.shows("獲得"));
}

// The window goes without its button being pressed. The loop has to stop with it all the same, and
// the end callback must not run into the next scene.
TEST_F(Results, RewardLoopEndsWhenASceneSwitchTakesTheWindow) {
    makeRewardWindow(game.root(), {}, countEnd);
    game.settle();
    game.open(Harness::blankScene);
    EXPECT_FALSE(rewardLoopPlays());
    EXPECT_EQ(ends, 0);
}

TEST_F(Results, GrowthEffectsCloseOnlyOnceTheyHavePlayed) {
    const Record chara = Record::map({{"no", 102}, {"rank", 5}, {"break_level", 3}});
    const std::vector<std::pair<Action, double>> effects{
        {[&] { rankUpEffect(game.root(), chara, countEnd); }, 2900},
        {[&] { breakUpEffect(game.root(), chara, countEnd); }, 3450},
        {[&] { classOpenEffect(game.root(), {.formerIconClass = 2, .newClass = 7, .gender = 2}, countEnd); }, 3300},
        {[&] { enhanceEffect(game.root(), "Lvアップ", 10, 12, countEnd); }, 300},
    };
    // The baseline for the check at the end of each round: an effect that leaves a node behind
    // never gets back to this count.
    const int nodes = inspection::counts().nodes;
    for (const auto& [start, length] : effects) {
        SCOPED_TRACE(length);
        ends = 0;
        start();
        // The tap falls 120 before the end and must be neither obeyed nor remembered. For the
        // length 300 that means a tap at 180 and a look at 430, when the effect has played but
        // still stands.
        game.wait(length - 120);
        game.tap(screen::center);
        game.wait(250);
        EXPECT_EQ(ends, 0);
        // Two presses, one call: the second finds the effect already closing.
        game.press(screen::center);
        game.press(screen::center);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(game.until([&] { return inspection::counts().nodes == nodes; }));
    }
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Results, ResultWindowRunsEachGaugeByItsOwnLevelTable) {
    // Halfway between the thresholds of two levels, so the gauge stands at 0.5 only if it is
    // measured by the same table.
    const auto halfway = [](const char* table, int level) {
        return (_getMaster(table, level)["exp"].number() + _getMaster(table, level + 1)["exp"].number()) / 2;
    };
    const auto member = [&](int no, int level, const char* table) {
        return Record::map({{"no", no}, {"level", level}, {"exp", halfway(table, level)}, {"affection_level", 1}});
    };
    // The commander has 5 of 20 towards the next level, a share of 0.25. Character 102 goes up 2
    // levels from 30 to 32, while 1 and 7 have no entry under exp and keep their levels.
    Record result = Record::parse(R"({"user_exp": {"getExp": 80}, "now_exp": 5, "next_exp": 20, "sub_level": 1,
        "exp": {"102": {"newLv": 32, "getExp": 900, "subLv": 2}}})");
    // The new total is exactly the threshold of level 32, so that gauge has to come to rest at 0.
    result["exp"][102].set("newExp", _getMaster("chara_lv_master", 32)["exp"]);
    result.set("team_data",
               Record::list({member(1, 10, "lowchara_player_lv_master"), member(7, 20, "highchara_player_lv_master"),
                             member(102, 30, "chara_lv_master")}));
    makeResultWindow(game.root(), result, countEnd);
    // The values are filed as the window is made, before any animation has run.
    EXPECT_EQ(USER_DATA()["nextExp"].integer(), 20);
    game.tap(screen::center);
    game.wait(1100);
    // The run is caught on its way, with character 102 passing level 31.
    EXPECT_THAT(game.texts(), IsSupersetOf({"司令官Lv41", "Lv31", "Level Up", "+80", "+900"}));
    game.wait(2100);
    EXPECT_DOUBLE_EQ(shareBeside("Lv10"), 0.5);
    EXPECT_DOUBLE_EQ(shareBeside("Lv20"), 0.5);
    EXPECT_DOUBLE_EQ(shareBeside("Lv32"), 0);
    EXPECT_DOUBLE_EQ(shareBeside("司令官Lv41"), 0.25);
    EXPECT_THAT(game.missing(), IsEmpty());

    EXPECT_EQ(ends, 0);
    game.tap(screen::center);
    game.tap(screen::center);
    EXPECT_EQ(ends, 1);
}

TEST_F(Results, AffectionRewardsFollowOneAnotherBeforeTheEnd) {
    makeResultWindow(game.root(), Record::parse(R"({"affection_reward": {
        "101": {"chara_stage": 1, "chara_stage_text": "物語が開放"}, "999": {"chara_voice": 2, "chara_voice_text": "声が開放"},
        "103": {"reward": [{"no": 10001, "add_qty": 50}]}}})"),
                     countEnd);
    game.settle();
    game.press(screen::center);
    // The windows follow the order in the record, with 999 before 103. No name is found for 999,
    // and its window still comes with the rest of the sentence. The callback waits for the last
    // one.
    for (const char* step : {"朝霧ヒナタの物語が開放", "の声が開放", "親愛LvUP"}) {
        EXPECT_THAT(game.texts(), Contains(step));
        EXPECT_EQ(ends, 0);
        game.press("確認");
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(Results, EarlierPanelFilesTheResultAndRunsFromTheOldValues) {
    USER_DATA()["charas"][102].set("fairy", USER_DATA()["fairys"].values().at(0));
    const Record result =
        Record::parse(R"({"old_level": 7, "need_exp": 15, "now_exp": 5, "next_exp": 20, "sub_level": 2,
        "get_items": [{"no": 10040, "num": 777, "add_qty": 3}, {"no": 10041, "num": 1, "add_qty": 0}],
        "special_drop": [[10042, 2]], "team_data": {"chara1": 102, "chara2": 0, "chara3": 1, "gender": 2},
        "exp": {"102": {"newLv": 41, "newExp": 0, "subLv": 1}}, "level_up_chara": [{"no": 102, "level": 41}]})");
    battleResultWindow(result, game.root());
    // The num field is the new total and replaces the old one, while add_qty is only what was
    // gained. The item with a gain of 0 is filed but not shown.
    EXPECT_EQ(itemCount(10040), 777);
    EXPECT_EQ(USER_DATA()["charas"][102]["level"].integer(), 41);
    EXPECT_FALSE(game.showsImage("10041"));
    game.wait(2200);
    // The level counts up from the old value: 7 and 2 more make 9.
    EXPECT_THAT(game.texts(), IsSupersetOf({"プレイヤーLv9", "next:15", "bonus"}));
    EXPECT_THAT(game.missing(), IsEmpty());
    game.pressImage("image/ui/Win_chat_etc_close.png");
    EXPECT_FALSE(game.shows("ドロップ"));
}

TEST_F(Results, StageDetailBuildsTheSectionsOfThePartAskedFor) {
    const Record stage = Record::parse(R"({"startype_1": 1, "startype_2": 2, "starvalue_2": 60, "startype_3": 7,
        "exp_boss": 120, "drop_first": [], "drop": [[10000, 500], [10040, 2], [10041, 2], [10042, 2], [10043, 2],
        [10044, 2], [10045, 2]]})");
    // Two entries are set and the third is 0, so two stars appear, one after the other, as the two
    // waits below show.
    const Record stars = Record::list({1, 2, 0});
    const auto starsShown = [&] { return std::ranges::count(game.images(), "image/ui/stageselect/reward_star.png"); };
    // Relies on the scroll widget being the first child of the view. A range above 0 means that
    // the content is taller than its window.
    const auto scrollRange = [](Group view) { return ScrollWidget(view.children().at(0).id()).maxOffset(); };

    const Group all = newStageDetailData(game.root(), stage, stars).view.at(screen::centerX, 0);
    game.wait(450);
    EXPECT_EQ(starsShown(), 1);
    game.wait(2200);
    EXPECT_EQ(starsShown(), 2);
    // Star type 7 has no wording of its own and is shown with its number. The empty drop_first
    // gets a sentence instead of an empty row.
    EXPECT_THAT(game.texts(), IsSupersetOf({"60秒以内にクリア", "未設定値が割り当てられています type=7",
                                            "ユニットEXP(ボス撃破時)", "初回クリアボーナスはありません"}));
    EXPECT_FALSE(game.shows("ボスドロップアイテム"));
    EXPECT_GT(scrollRange(all), 0);
    game.pressImage("image/document/icon/10000.png");
    EXPECT_TRUE(game.shows("コイン x500"));
    EXPECT_THAT(game.missing(), IsEmpty());
    // Has to go before the next views are made, or its texts would still be found by the checks
    // for absence.
    all.remove();

    EXPECT_FALSE(newStageDetailData(game.root(), stage, stars, StageDetailPart::Drop).missionTitle.alive());
    EXPECT_FALSE(game.shows("ユニットEXP"));
    EXPECT_EQ(newStageDetailData(game.root(), stage, {}, StageDetailPart::Mission).view.childCount(), 0);
}

} // namespace
} // namespace torva
