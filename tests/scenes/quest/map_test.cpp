/*
 * Plays the map on which a run of several battles is walked from area to area. The run lives on
 * the test server: winAreas wins areas there by requests, and the map then opens onto the next
 * one. From that point the tests walk, change rows, use dishes or retreat, and compare the
 * requests sent with what the map shows. A new run has to exist before mode_map is opened, or the
 * map leaves for the hub.
 */
#include "core/saved_files.hpp"
#include "tests/scenes/quest/quest_game.hpp"

namespace torva::quest {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

/// A run of four areas with that many won; the first member has fallen and the second is hurt.
void winAreas(QuestGame& game, int count) {
    // Stage 305 is cleared first because the run is on 306, the one after it.
    game.clearOnServer({305});
    for (int area = 1; area <= count; ++area) {
        game.server().ask(game.uid(), "reqcode@600&stageNo@306&teamNo@1");
        // The health values are separated by slashes in the order of the members. The first win
        // leaves the leading member at 0, and the later ones give a single value, for the one who
        // still stands.
        game.server().ask(game.uid(), "reqcode@601&result@win&hp@" + std::string(area == 1 ? "0/100" : "100"));
    }
}

void openMap(QuestGame& game) {
    winAreas(game, 2);
    game.open("mode_map");
}

TEST(AreaMap, TheTitleResumesARunWhichWalksIntoItsNextBattle) {
    QuestGame game;
    // The areas are won before the restart, so the title has an unfinished run to find on the
    // server.
    winAreas(game, 2);
    game.restartAtLogo();
    game.open("mode_title");
    ASSERT_TRUE(game.until([&] { return game.findName("start").alive(); }));
    game.settle();
    game.pressName("start");
    ASSERT_TRUE(game.until([&] { return game.shows("再開しますか"); }));
    game.settle();
    game.press("はい");
    // Chapter 3 and stage 6 are the two halves of stage 306.
    EXPECT_THAT(game.requests(), Contains("reqcode@500&chapterNo@3&stageNo@6&difficult@1&teamNo@1"));

    game.pressName("nextNode");
    game.pressName("member110");
    ASSERT_TRUE(game.reaches("mode_battle"));
    // Two areas are won, so this is the third of four and not yet the final one. The result sent
    // below names it 30603, the stage followed by the area.
    EXPECT_EQ(NOWVIEDATA().post, Record::parse(R"({"finalStage": false, "areaCount": 3})"));
    game.finishBattle();
    EXPECT_THAT(game.requests(),
                testing::IsSupersetOf({StartsWith("reqcode@802&teamNo@1&position@1/2/2/2"),
                                       StartsWith("reqcode@601&stageNo@30603&areaCount@3&result@win")}));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(AreaMap, AStoryComesFirstAndOneThatFailsIsPassedOver) {
    QuestGame game;
    const auto openWithStory = [&] {
        // The first area has a story and the second has none. The reply is set again for each
        // opening, so the map meets the story each time.
        game.answer(500, R"("area": [{"scenario_no": 2004}, {}], "scenario_play": true)");
        game.open("mode_map", Record::map({{"eventNo", 1}}));
        game.wait(1000);
    };
    game.refuse(405, "物語がありません");
    openWithStory();
    EXPECT_THAT(game.requests(), Contains("reqcode@405&scenarioNo@2004&isEvent@1"));
    EXPECT_TRUE(game.findName("nextNode").alive());
    // A reply that succeeds with no lines in it must be passed over just as the refusal was.
    game.answer(405, R"("scenario_data": [])");
    openWithStory();
    EXPECT_TRUE(game.findName("nextNode").alive());

    // Now the story is served normally and has to hide the way onward until it has been tapped
    // through. Eight taps bound the loop.
    openWithStory();
    EXPECT_FALSE(game.findName("nextNode").alive());
    for (int taps = 0; taps < 8 && !game.findName("nextNode").alive(); ++taps)
        game.press(Point{282, 60});
    EXPECT_TRUE(game.findName("nextNode").alive());
}

TEST(AreaMap, WithoutARunItLeavesForTheHub) {
    QuestGame game;
    // The map leaves by itself, so the test waits for the hub and the reason instead of for the
    // map.
    gm().setView("mode_map");
    EXPECT_TRUE(game.until([&] { return game.scene() == "mode_quest" && game.shows("進行中の作戦はありません"); }));
}

TEST(AreaMap, TheAutomaticWalkIsHeldAndKept) {
    QuestGame game({.account = Account::Veteran, .files = {{"mapAuto", "1"}}});
    openMap(game);
    game.pressName("autoButtonOn");
    // The place is noted just after the walk is stopped, and five seconds later the token must not
    // have moved. The saved "0" keeps the choice for the next visit, and walking by hand still
    // works.
    const Point held = game.findName("token").position();
    game.wait(5000);
    EXPECT_EQ(game.findName("token").position(), held);
    EXPECT_EQ(loadSavedText("mapAuto"), "0");
    game.tapName("nextNode");
    EXPECT_TRUE(game.reaches("mode_battle"));
}

TEST(AreaMap, RefusedRowsAllowARetryOrARetreatWithTheLoot) {
    QuestGame game;
    openMap(game);
    const double coins = itemCount(ITEM_NO_COIN);
    // Changing a member's row gives the map something to save before the battle, and that save is
    // then refused. The second try must send it again.
    game.pressName("member110");
    game.server().setFault(802, server::Fault::refusal("保存できません"));
    for (int tries = 0; tries < 2; ++tries) {
        game.tapName("nextNode");
        game.wait(4000);
        EXPECT_THAT(game.requests(), Contains(StartsWith("reqcode@802")));
    }
    game.pressName("back");
    // The first retreat is refused and stays on the map, and the second goes through. The 3000
    // coins are the loot of the two areas won, paid out on retreat.
    game.refuse(501, "撤退できません");
    game.press("撤退");
    EXPECT_EQ(game.scene(), "mode_map");
    game.press("撤退");
    EXPECT_TRUE(game.onHub());
    EXPECT_EQ(itemCount(ITEM_NO_COIN), coins + 3000);
}

TEST(AreaMap, ARevivedMemberCanBeHealed) {
    QuestGame game;
    openMap(game);
    game.pressName("itemButton");
    game.press("野戦パン");
    // This member has fallen, so bread cannot be used yet. The order in the loop matters: the soup
    // revives, and after that the same bread is accepted.
    game.pressName("member102");
    EXPECT_TRUE(game.shows("使用できません"));
    for (const auto& [dish, request] : {std::pair{"具だくさん豚汁", "reqcode@502&teamNo@1&slot@3&charaNo@102"},
                                        {"野戦パン", "reqcode@502&teamNo@1&slot@2&charaNo@102"}}) {
        game.press(dish);
        game.pressName("member102");
        game.press("はい");
        EXPECT_THAT(game.requests(), Contains(request));
        // The dish must be gone from the list once it has been used.
        EXPECT_FALSE(game.shows(dish));
    }
}

TEST(AreaMap, TheDishLessonLeadsThroughItsHoles) {
    QuestGame game;
    winAreas(game, 1);
    game.server().ask(game.uid(), "reqcode@500");
    // The lesson's state is set in the client's data just before the map opens, as it is read from
    // there.
    USER_DATA().set("tutorialState", 171);
    game.open("mode_map");
    game.press(screen::center);
    game.pressName("itemButton");
    game.press("塩むすび");
    game.pressName("member110");
    game.press("はい");
    // Using the dish completes the step, so the next state, 172, is reported before the lesson
    // goes on to the battle.
    EXPECT_THAT(game.requests(), Contains("reqcode@305&tutorialState@172"));
    game.pressName("itemButton");
    game.press(screen::center);
    game.pressName("nextNode");
    EXPECT_TRUE(game.reaches("mode_battle"));
}

} // namespace
} // namespace torva::quest
