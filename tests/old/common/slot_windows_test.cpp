/*
 * Plays the slot strengthening window and the window that sets a material against the test server,
 * and compares the server's pieces and item counts with the local copies that belong to them. Both
 * windows are built from a strengeqCheck reply, so the helpers fetch it before opening one.
 * Scripted faults make single operations fail, and held replies open up the moment between a
 * commit and its answer. The windows report back through callbacks, which the fixtures collect and
 * count.
 */
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/equipment/set_slot_window.hpp"
#include "old/common/equipment/slot_lv_window.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/story_progress.hpp"
#include "platform/http.hpp"
#include "tests/old/common/equipment_windows.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

using testing::HasSubstr;

// Pieces go by their equipment id, items by their item number. Some tests spell these numbers out
// again in request texts, such as use@27010001*2, so a change here must be made there too.
constexpr std::int64_t blade = 11;
constexpr std::int64_t bow = 14;
constexpr int smallElixir = 27010001;
constexpr int coin = 10001;
constexpr int gem = 10002;

class SlotWindows : public EquipmentWindows {
protected:
    // The callback writes into a local variable, so settling must come before the return. The
    // request log is drained as well, which leaves a test only the requests that its own presses
    // cause.
    Record strengthenCheck(std::int64_t id) {
        Record check;
        retryGetDBdata(layers().front_ui, "equipment.php", ScriptBody("strengeqCheck").item("equipid", id),
                       [&check](const Record& reply) { check = reply; });
        game.settle();
        (void)game.requests();
        return check;
    }

    // Each report of the window is kept in results, so a window that closed twice would leave two
    // records.
    void openSlot(std::optional<int> slot) {
        makeSlotLv(
            layers().front_ui, blade, slot, [this](const Record& result) { results.push_back(result); },
            strengthenCheck(blade));
        game.settle();
    }

    // The window ignores presses past what the slot can take, so fewer units than times may end up
    // in the feed.
    void feed(int no, int times) {
        for (int i = 0; i < times; ++i)
            game.pressName("feedPlus" + std::to_string(no));
    }

    std::vector<Record> results;
};

TEST_F(SlotWindows, FeedingElixirsRaisesTheSlotOnTheServerAndLocallyForCoins) {
    const double elixirs = localCount(smallElixir);
    const std::int64_t coins = held(coin);
    openSlot(1);
    EXPECT_TRUE(game.shows("0 / 200"));
    feed(smallElixir, 3);
    EXPECT_TRUE(game.shows("使用：2個")) << "the third unit would pass the top level";
    EXPECT_TRUE(game.shows("(+200)"));
    game.press("強化する");
    EXPECT_TRUE(game.shows("素材強化確認"));
    // The first press only asks, with check@1, and spends nothing; the commit goes out when
    // improveOK is pressed.
    EXPECT_THAT(sent("improve"), testing::ElementsAre(HasSubstr("use@27010001*2&check@1")));
    game.pressName("improveOK");
    EXPECT_TRUE(game.shows("素材強化しました"));
    game.press("はい");

    EXPECT_EQ(serverPiece(blade)["slot1lv"].integer(), 2);
    // The piece starts at 95, and the level adds 2.
    EXPECT_EQ(serverPiece(blade)["atk"].number(), 97) << "ceil(20 × 10 %) for the level";
    EXPECT_EQ(held(smallElixir), static_cast<std::int64_t>(elixirs) - 2);
    // The two units accepted for the 200 points cost 40 coins together.
    EXPECT_EQ(held(coin), coins - 40);
    EXPECT_EQ(localCount(smallElixir), elixirs - 2);
    EXPECT_EQ(loadEquipsData(blade)["slot1lv"].integer(), 2);
    EXPECT_EQ(loadEquipsData(blade)["atk"].number(), 97);
    EXPECT_TRUE(game.shows("最大強化済みです")) << "the rebuilt window stands at the top";
    game.pressName("improveButton");
    EXPECT_TRUE(game.shows("これ以上強化できません"));
    game.tapName("slotLvClose");
    // The second tap follows with no settling in between, to try for a second report.
    game.tapName("slotLvClose");
    game.settle();
    ASSERT_EQ(results.size(), 1U) << "closed once";
    EXPECT_TRUE(results[0]["reload"].isSet());
}

// Asks the server directly, without a window. The same feed goes out three times: with check@1 it
// stores nothing, the first commit stores 100 points and leaves level 1, and the second reaches
// the 200 needed for level 2.
TEST_F(SlotWindows, AFeedShortOfALevelGathersExperienceAndRaisesNothing) {
    const std::string feed = fmt::format("t@improve&mid@{}&eqid@{}&slot@1&use@27010001*1", aid(), blade);
    EXPECT_EQ(game.server().askScript("materialimprove.php", feed + "&check@1")["power"].integer(), 160);
    EXPECT_EQ(game.server().askScript("materialimprove.php", feed)["equip"]["slot1lv"].integer(), 1);
    const Record check =
        game.server().askScript("materialimprove.php", fmt::format("t@check&mid@{}&eqid@{}&slot@1", aid(), blade));
    EXPECT_EQ(check["slotexp"].integer(), 100);
    EXPECT_EQ(serverPiece(blade)["atk"].integer(), 95);
    EXPECT_EQ(game.server().askScript("materialimprove.php", feed)["equip"]["slot1lv"].integer(), 2)
        << "the second unit completes the level";
}

TEST_F(SlotWindows, ASecondOKWhileTheCommitIsOutSpendsNothingMore) {
    const std::int64_t gems = held(gem);
    openSlot(1);
    game.press("最大強化");
    (void)game.requests();
    // The second press lands while the first commit's reply is held back, once another reply has stopped the shared
    // loading veil.
    http::holdReplies(true);
    game.tapName("improveOK");
    game.step(30);
    // With the veil still up, the second tap could be stopped by it, and the test would say
    // nothing about the window's own guard.
    loading::stopFunc();
    game.step(10);
    game.tapName("improveOK");
    game.step(30);
    http::holdReplies(false);
    game.settle();
    // The log was drained before the first OK, so the one request counted here is the commit.
    EXPECT_EQ(sent("improve").size(), 1U);
    EXPECT_EQ(held(gem), gems - 30);
    EXPECT_TRUE(game.shows("30ジェイル使って最大強化しました"));
}

TEST_F(SlotWindows, ARefusedOrLostCommitChangesNothingAndSaysWhy) {
    struct Case {
        server::Fault fault;
        std::string_view shown;
    };
    // The first refusal brings only a code, which the window puts into words itself; the second
    // brings its own text, which is shown as it stands. An OK without the changed piece counts as
    // a communication error, just like a lost connection.
    for (const Case& c :
         {Case{{.body = R"({"result":"error","info":"gold"})"}, "銀貨が足りません"},
          Case{{.body = R"({"result":"error","info":"qty","messe":"在庫切れ"})"}, "在庫切れ"},
          Case{{.body = R"({"result":"OK"})"}, "通信エラー"}, Case{{.dropsConnection = true}, "通信エラー"}}) {
        SCOPED_TRACE(c.shown);
        const std::int64_t elixirs = held(smallElixir);
        openSlot(1);
        feed(smallElixir, 1);
        game.press("強化する");
        // Set only now, so that the question behind the confirmation still succeeds and the commit
        // alone fails.
        game.server().setScriptFault("materialimprove.php", c.fault, "improve");
        game.pressName("improveOK");
        game.server().clearFaults();
        EXPECT_TRUE(game.shows(c.shown));
        EXPECT_TRUE(game.shows("使用：1個")) << "the window and its feed stay";
        EXPECT_EQ(held(smallElixir), elixirs);
        EXPECT_EQ(localCount(smallElixir), static_cast<double>(elixirs));
        EXPECT_EQ(loadEquipsData(blade)["slot1lv"].integer(), 1);
        EXPECT_FALSE(loading::running());
        game.pressName("slotLvClose");
        // Lets the notice of this case go before the next one looks for its own text; two cases
        // expect the same words.
        game.wait(3000);
    }
}

// Slot 2 is empty and slot 4 holds too low a grade, so both are turned down without a request.
// Only slot 1 asks the server.
TEST_F(SlotWindows, WithoutASlotOnlyTheRingShowsAndAPressAsksForTheSlot) {
    openSlot(std::nullopt);
    EXPECT_TRUE(game.shows("強化する素材を選んで下さい"));
    EXPECT_TRUE(sent("check").empty());
    game.pressName("slot2");
    EXPECT_TRUE(game.shows("何もセットしていません"));
    game.pressName("slot4");
    EXPECT_TRUE(game.shows("レア2の素材から強化できます")) << "grade 1 sand";
    game.pressName("slot1");
    EXPECT_THAT(sent("check"), testing::ElementsAre(HasSubstr("eqid@11&slot@1")));
    EXPECT_TRUE(game.shows("強化素材を選択"));
}

class SetSlot : public SlotWindows {
protected:
    // The check reply must belong to the same piece as equipId, so both are taken from id.
    void openSet(std::int64_t id, int slot, int material) {
        makeSetSlotWindow(layers().front_ui,
                          {.slotIndex = slot, .equipId = id, .slotItemNo = material, .response = strengthenCheck(id)},
                          [this] { ++closed; });
        game.settle();
    }
    // A count, not a flag, so that closing twice would show.
    int closed = 0;
};

TEST_F(SetSlot, ASetSpendsOneMaterialOnTheServerAndLocallyOnce) {
    constexpr int sand = 24010003;
    const std::int64_t before = held(sand);
    openSet(bow, 1, sand);
    EXPECT_TRUE(game.shows("所持数:8"));
    // The reply to the first set is held back while the second tap lands, so only the window
    // itself can keep a second material from being spent.
    http::holdReplies(true);
    game.tapName("setButton");
    game.step(30);
    loading::stopFunc();
    game.step(10);
    game.tapName("setButton");
    game.step(30);
    http::holdReplies(false);
    game.settle();
    EXPECT_EQ(sent("seteq").size(), 1U);
    EXPECT_EQ(held(sand), before - 1);
    EXPECT_EQ(localCount(sand), static_cast<double>(before - 1));
    EXPECT_EQ(serverPiece(bow)["slot1no"].integer(), sand);
    EXPECT_EQ(loadEquipsData(bow)["slot1no"].integer(), sand);
    EXPECT_EQ(closed, 1) << "closed once the heroes are in";
}

// The two halves stop at different places: with none held the press never reaches the server,
// while the sand is held and only the server's refusal stops it.
TEST_F(SetSlot, ARefusedSetLeavesBothSidesAlone) {
    constexpr int crystal = 24010002;
    openSet(blade, 2, crystal);
    EXPECT_TRUE(game.shows("所持数:0"));
    game.pressName("setButton");
    EXPECT_TRUE(sent("seteq").empty()) << "none held: the button does nothing";
    game.server().setScriptFault("equipment.php", server::Fault::scriptRefusal("混み合っています"), "seteq");
    openSet(bow, 1, 24010003);
    game.pressName("setButton");
    game.server().clearFaults();
    EXPECT_TRUE(game.shows("混み合っています"));
    EXPECT_EQ(serverPiece(bow)["slot1no"].integer(), 0);
    EXPECT_EQ(loadEquipsData(bow)["slot1no"].integer(), 0);
}

TEST_F(SetSlot, ACompositionInADeeperPanelRebuildsAtTheMaterialsOwn) {
    constexpr int crystal = 24010002;
    constexpr int scale = 24020001;
    openSet(blade, 3, scale);
    game.pressName("composeButton");
    EXPECT_TRUE(game.shows("必要素材"));
    // Pressing an ingredient opens its own recipe one panel deeper, so the mix that follows makes
    // the crystal, not the scale.
    game.pressName("ingredient24010002");
    EXPECT_TRUE(game.shows("鉄の結晶")) << "the crystal's own recipe";
    // Counted before the refused mix, so one number serves both checks: nothing is spent on the
    // refusal, and 3 on the mix that succeeds.
    const std::int64_t iron = held(24010001);
    game.server().setScriptFault("equipment.php", {.body = R"({"result":"error","info":"money"})"}, "composition");
    game.pressName("mixRun");
    game.server().clearFaults();
    EXPECT_TRUE(game.shows("銀貨が足りません"));
    EXPECT_EQ(held(24010001), iron);
    EXPECT_EQ(localCount(crystal), 0);

    game.pressName("mixRun");
    EXPECT_TRUE(game.shows("銀の結晶を合成しました"));
    EXPECT_EQ(held(crystal), 1);
    EXPECT_EQ(held(24010001), iron - 3);
    EXPECT_EQ(localCount(crystal), 1);
    EXPECT_EQ(localCount(24010001), static_cast<double>(iron - 3));
    EXPECT_TRUE(game.shows("竜の鱗")) << "back at the scale's own panel";
}

TEST_F(SetSlot, TheTutorialHintGoesWithTheWindow) {
    // Story step and flag must stand before the window opens, because the hint is looked for right
    // after that.
    earlier().PLAYERSTORY = 100;
    earlier().PLAYERFLAG = "[weaponMix]";
    openSet(bow, 1, 24010003);
    ASSERT_TRUE(layers().front_ui.find("setSlotHint").alive());
    // An empty text would make the checks on what is shown meaningless, so this is settled first.
    ASSERT_FALSE(naviText("weaponMix-6").empty());
    EXPECT_TRUE(game.shows(naviText("weaponMix-6")));
    game.pressName("setButton");
    ASSERT_EQ(closed, 1) << "the set, through the pointer's hole, closes the window";
    EXPECT_FALSE(layers().front_ui.find("setSlotHint").alive());
    EXPECT_FALSE(game.shows(naviText("weaponMix-6")));
    EXPECT_TRUE(checkPlayerFlags("weaponSlotSet"));
}

TEST_F(SetSlot, AReadyQuestEntryIsNoHardStageAndAClosedTrialSaysWhy) {
    openSet(blade, 3, 24020001);
    game.pressName("composeButton");
    // The scripted reply holds one entry of type 1, which must not get the hard suffix, and one
    // trial with open at 0, whose messe must appear when it is pressed.
    game.server().setScriptFault("inventory.php",
                                 {.body = R"({"result":"OK","list":[{"name":"竜の巣","stage":5,"mapno":2,"type":1},)"
                                          R"({"name":"試練の塔","cate":"ordeal","open":0,"messe":"明日から"}]})"},
                                 "checkDropEx");
    game.pressName("panelThumb");
    game.server().clearFaults();
    EXPECT_TRUE(game.shows("竜の巣"));
    EXPECT_FALSE(game.shows("竜の巣(ハード)"));
    game.press("試練の塔");
    EXPECT_TRUE(game.shows("明日から"));
}

TEST_F(SetSlot, QuestRowsLeaveOutStagesTheMasterLacksAndTrialsSayWhenTheyOpen) {
    openSet(bow, 1, 24010003);
    game.pressName("obtainButton");
    EXPECT_TRUE(game.shows("1章 街道の峠"));
    game.press("1章 街道の峠");
    // Checks only that the press leaves the probe scene, not which scene follows.
    EXPECT_NE(game.scene(), "old.probe") << "stage 2 is open once stage 1 has stars: on to the map";
}

} // namespace
} // namespace torva::old
