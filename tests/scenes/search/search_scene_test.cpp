/*
 * Plays the exploration through its screen against a local server: from the map and the team
 * picker into the area, then steps that lead to items, fairies or bosses. Most tests first shape
 * the server's tables, the player's state or the next reply, then press buttons and compare what
 * is shown, sent and stored. Two clocks run beside this, one that gives points back and one that
 * ends the fever, and the tests move time to just before they fall due. Refused and unreadable
 * replies are mixed in to show that the buttons come back and the player's data stays as it was.
 */
#include "base/strings.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "localserver/handler.hpp"
#include "platform/inspection.hpp"
#include "scenes/search/stage/foe_gauge.hpp"
#include "tests/support/game.hpp"

namespace torva::search {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view searchButton = "image/ui/btn_search.png";
constexpr std::string_view mapButton = "image/ui/btn_search2.png";
constexpr std::string_view attackButton = "image/ui/btn_search3-1.png";
constexpr std::string_view retreatButton = "image/ui/btn_search4.png";
constexpr int itemType = 1, fairyType = 2, bossType = 3;

class Exploration : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.missing(), IsEmpty()); }

    // Goes from the map through the team picker into area 1, then throws away the requests made on
    // the way, so that a test compares only its own.
    void enter() {
        game.open("mode_search");
        game.pressName("area1");
        game.press("出撃");
        (void)game.requests();
    }

    // Edits row 1, the area that enter() chooses. The tests do this before opening the scene.
    void editArea(std::string_view field, std::string_view json) {
        game.server().editMaster("search_master", [&](Record& rows) { rows.child(1).set(field, Record::parse(json)); });
    }

    /// Changes the server's side of the exploration, and logs in again.
    void setState(std::string_view field, const Record& value) {
        game.server().withPlayer(game.uid(), [&](server::Player& player) { player.state("search").set(field, value); });
        game.reload();
    }

    void answerOnce(int code, std::string body) { game.server().setFault(code, {.body = std::move(body), .times = 1}); }

    /// Takes a step that leads to that kind of event, and waits until the event has begun.
    void stepInto(int type) {
        // The prepared reply takes the place of the server's own answer to the step, so the event
        // has to be written into the player's state as well. Otherwise the two sides would
        // disagree about what the step led to.
        answerOnce(701, Record::map({{"code", 0}, {"search_point", 9}, {"search_type", type}}).json());
        game.server().withPlayer(game.uid(), [type](server::Player& player) {
            player.state("search").set("event", Record::map({{"lead", type}, {"area", 1}}));
        });
        game.tapImage(searchButton);
        game.wait(900);
    }

    void hit() {
        game.tapImage(attackButton);
        game.wait(450);
    }

    bool comesToShow(std::string_view text) {
        return game.until([&] { return game.shows(text); }, 3000);
    }
    /// By whether the map's button works.
    bool isIdle() {
        // Waits for a running event to finish first. The check itself opens the map, so it leaves
        // the stage and belongs at the end of a sequence.
        game.wait(2000);
        game.pressImage(mapButton);
        return game.findName("area1").alive();
    }
    // Reading the requests also empties the record, so this counts what was sent since the last
    // look, and a second call does not see the same ones again.
    int sent(std::string_view start) {
        return static_cast<int>(
            std::ranges::count_if(game.requests(), [&](auto& one) { return one.starts_with(start); }));
    }
    int litPoints() { return static_cast<int>(std::ranges::count(game.images(), "image/ui/search_gage1.png")); }

    Game game{{.account = Account::Veteran}};
};

/// A caption is typed one character to an object.
std::string typed(Game& game) {
    // Looking for a whole caption among the single texts would fail, so they are joined in order
    // and the caption is searched for in the result.
    std::string all;
    for (const std::string& text : game.texts())
        all += text;
    return all;
}

TEST_F(Exploration, TheMapMarksNewAreasForOneVisitAndKeepsClosedOnesShut) {
    // Two areas are marked as new, but one badge appears, as 99 is not an area on the map. The
    // marks are erased from storage on entering, yet the badge still shows when the map is
    // reopened during that visit.
    dataSaveSys("batch_search", R"({"2": 1, "99": 1})");
    enter();
    EXPECT_EQ(loadSavedText("batch_search"), "");
    game.pressImage(mapButton);
    EXPECT_EQ(std::ranges::count(game.images(), "image/ui/batch2.png"), 1);

    game.pressName("area6");
    EXPECT_TRUE(game.shows("まだ開放されていません"));
    game.pressName("area2");
    game.pressImage("image/ui/btn_tab7.png");
    EXPECT_TRUE(game.shows("9000/9000"));
    // The first back closes only the team picker; the second leaves the map for the quest screen.
    game.pressName("back");
    EXPECT_FALSE(game.findName("teamPicker").alive());
    game.pressName("back");
    EXPECT_EQ(game.scene(), "mode_quest");
    game.open("mode_search");
    EXPECT_FALSE(game.showsImage("batch2"));
}

TEST_F(Exploration, ARefusedLoadKeepsTheTables) {
    // A clone, so that a change made to the table in place would show in the comparison.
    const Record fairies = _getMaster("fairy_master").clone();
    // The refusal carries tables of its own, an empty fairy_master among them. They must not
    // replace the loaded ones just because the reply has a db field.
    game.server().setFault(100, {.body = R"({"code": 1, "db": {"app_masters": {"1": {}}, "fairy_master": {}}})"});
    game.open("mode_search");
    EXPECT_EQ(_getMaster("fairy_master"), fairies);
    EXPECT_TRUE(game.shows("リトライ"));
}

TEST_F(Exploration, OnlyAConfirmedTeamEnters) {
    game.open("mode_search");
    game.pressName("area1");
    game.refuse(800, "混雑中");
    game.press("出撃");
    EXPECT_TRUE(game.shows("混雑中"));
    // This reply is a success by its code, but a total of 0 means an empty team, and that must not
    // enter either.
    answerOnce(800, R"({"code": 0, "total_fp": 0})");
    game.press("出撃");
    EXPECT_TRUE(game.shows("チームが編成されていません"));
    EXPECT_FALSE(game.showsImage(searchButton));

    (void)game.requests();
    game.press("出撃");
    // The two failed attempts leave the picker usable, and the third sends its request exactly
    // once.
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@800&teamNo@1&detail@1&teamType@2"));
    EXPECT_TRUE(game.shows("戦闘力:"));
    EXPECT_FALSE(game.findName("teamPicker").alive());
    EXPECT_FALSE(game.findName("back").alive());
}

TEST_F(Exploration, FindsAreGrantedAndLeaveNothingBehind) {
    // Each list has a single entry, so the weighted pick can't choose anything else. For the
    // fairy, the 2 is the number of finds needed before it joins.
    editArea("items", "[[10040, 2, 5]]");
    editArea("fairys", "[[2001, 2, 5]]");
    enter();
    const double steel = itemCount(10040);
    const int fairies = USER_DATA()["fairys"].size();

    stepInto(itemType);
    EXPECT_THAT(game.requests(),
                ElementsAre("reqcode@701&searchNo@1", "reqcode@704&itemNo@10040&itemNum@2&areaNo@1&feverFlag@0"));
    EXPECT_TRUE(game.until([&] { return contains(typed(game), "【鋼材】を入手"); }, 1500));
    EXPECT_EQ(itemCount(10040), steel + 2);
    game.wait(2500);
    // Counted once the first event is over. Two more events must end at the same number, or each
    // of them would leave objects on the stage.
    const int nodes = inspection::counts().nodes;

    for (const char* caption : {"【ピコ】の解析が進んだ1/2", "【ピコ】を入手"}) {
        stepInto(fairyType);
        EXPECT_TRUE(game.until([&] { return contains(typed(game), caption); }, 1500)) << caption;
        game.wait(2500);
    }
    EXPECT_THAT(game.requests(), Contains("reqcode@702&setFairy@2001&areaNo@1&feverFlag@0"));
    // Two finds add one fairy: the first only moves the progress to 1/2.
    EXPECT_EQ(USER_DATA()["fairys"].size(), fairies + 1);
    EXPECT_EQ(inspection::counts().nodes, nodes);
}

TEST_F(Exploration, AnEventThatComesToNothingGivesTheButtonsBack) {
    enter();
    game.refuse(701, "進めません");
    game.pressImage(searchButton);
    EXPECT_TRUE(game.shows("進めません"));

    for (const auto& [type, code] : {std::pair{itemType, 704}, {fairyType, 702}}) {
        game.refuse(code, "拒否" + std::to_string(code));
        stepInto(type);
        EXPECT_TRUE(comesToShow("拒否" + std::to_string(code)));
        EXPECT_FALSE(game.showsImage("document/icon/"));
    }
    // A success without progress, a body that is not JSON, and a success that reports the fairy as
    // won but carries no data for it. Each round starts with the search button, so it also proves
    // that the round before gave the button back.
    for (const char* body : {R"({"code": 0, "search_point": 5, "believeCount": 0})", "<html>",
                             R"({"code": 0, "search_point": 5, "believeCount": 1, "getflag": 1})"}) {
        answerOnce(702, body);
        stepInto(fairyType);
        EXPECT_GT(sent("reqcode@702"), 0) << body;
    }
    answerOnce(704, "maintenanceMode");
    stepInto(itemType);
    game.press("OK");
    EXPECT_TRUE(isIdle());
}

TEST_F(Exploration, EmptyPointsAreRefilledForCrystals) {
    setState("points", 0);
    enter();
    game.pressImage(searchButton);
    game.press("いいえ");
    game.pressImage(searchButton);
    // Set while the question is already open, so it meets the request that the yes sends.
    game.refuse(712, "不足");
    game.press("はい");
    EXPECT_TRUE(game.shows("クリスタルが足りません"));
    EXPECT_EQ(litPoints(), 0);
    game.pressImage(searchButton);
    game.press("はい");
    // One request per yes: the no sent nothing, and neither did the empty search.
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@712&areaNo@1", "reqcode@712&areaNo@1"));
    EXPECT_EQ(litPoints(), 10);
    EXPECT_TRUE(isIdle());
}

TEST_F(Exploration, APointIsAskedForOnTheSecondItIsDueAndErrorsOnlyDelayIt) {
    constexpr Timestamp lastRecovery = 1'750'000'000;
    setState("search_time", Record(lastRecovery));
    setState("points", 3);
    // A point takes 600 seconds, so this leaves 30 until the next one, inside the 40 that the test
    // is ready to wait.
    game.skipTime(600 - 30);
    enter();
    std::vector<std::string> asked;
    ASSERT_TRUE(game.until(
        [&] {
            // Every poll empties the record of requests, so matches are gathered in a list that
            // outlives the poll.
            std::ranges::copy_if(game.requests(), std::back_inserter(asked),
                                 [](const std::string& one) { return one.starts_with("reqcode@707"); });
            return !asked.empty();
        },
        40'000));
    // The request names the very second the point fell due, 600 after the last recovery, not a
    // later one.
    EXPECT_EQ(asked.front(), "reqcode@707&server_time@" + std::to_string(lastRecovery + 600));
    EXPECT_TRUE(game.until([&] { return litPoints() == 4; }, 3000));

    // Without the clocks of a refused 706 nothing falls due, and a refused 707 leaves the points as they were.
    game.refuse(706, "混雑中");
    game.refuse(707, "混雑中");
    game.skipTime(600 - 30);
    enter();
    game.wait(3000);
    EXPECT_EQ(sent("reqcode@707"), 0);
    EXPECT_TRUE(game.until([&] { return sent("reqcode@707&server_time@") > 0; }, 40'000));
    game.wait(500);
    // The refused request leaves 4 points; it is asked again soon after, and then the fifth
    // arrives.
    EXPECT_EQ(USER_DATA()["searchpoint"].integer(), 4);
    EXPECT_TRUE(game.until([&] { return litPoints() == 5; }, 10'000));

    game.pressImage(mapButton);
    // About 20 seconds remain when the player goes back to the quest screen. The 30 that follow
    // pass the due moment, and nothing may be asked from there.
    game.skipTime(580);
    game.open("mode_search");
    game.pressName("back");
    (void)game.requests();
    game.wait(30'000);
    EXPECT_EQ(sent("reqcode@707"), 0);
}

TEST_F(Exploration, PointsThatCameBackWhileAwayShowSoonAfterTheMapOpens) {
    setState("search_time", Record(Timestamp{1'750'000'000}));
    setState("points", 3);
    // Two full periods have passed and 50 seconds of a third: 3 + 2 = 5 points, with no more for
    // the started one.
    game.skipTime(2 * 600 + 50);
    enter();
    EXPECT_TRUE(game.until([&] { return litPoints() == 5; }, 3000));
}

TEST_F(Exploration, AFeverBeginsWithAFindCountsDownAndEndsEvenElsewhere) {
    // The gauge is so nearly full that a single find starts the fever, which lasts three minutes.
    setState("gauge", 95);
    enter();
    stepInto(itemType);
    EXPECT_TRUE(comesToShow("02:58"));
    EXPECT_THAT(bgm().playingFilename(), HasSubstr("hispeed"));
    game.wait(1500);
    stepInto(fairyType);
    EXPECT_THAT(game.requests(), Contains(testing::AllOf(StartsWith("reqcode@702"), HasSubstr("feverFlag@1"))));
    EXPECT_TRUE(game.until([&] { return game.shows("00:01"); }, 180'000));
    // The end may be reported neither early nor twice: nothing while a second is left, exactly one
    // request just after.
    EXPECT_EQ(sent("reqcode@709"), 0);
    game.wait(1200);
    EXPECT_EQ(sent("reqcode@709"), 1);
    EXPECT_TRUE(USER_DATA()["feverflag"].is(0));
    EXPECT_FALSE(game.shows("00:00"));

    setState("gauge", 95);
    stepInto(itemType);
    // Leaves about ten of the 180 seconds, so that the fever runs out after the scene has been
    // left. The flag must still drop there and the music change back.
    game.skipTime(170);
    ASSERT_TRUE(isIdle());
    game.open(Game::blankScene);
    EXPECT_TRUE(USER_DATA()["feverflag"].is(1));
    EXPECT_TRUE(game.until([] { return USER_DATA()["feverflag"].is(0); }, 10'000));
    EXPECT_THAT(bgm().playingFilename(), HasSubstr("search_map"));
}

TEST_F(Exploration, AFeverWaitsForTheClocksOfARefusedReply) {
    setState("gauge", 95);
    enter();
    // Were the clocks of this refusal believed, a fever that began at 0 would be long over and its
    // end would be reported at once. The countdown has to wait for a reply that succeeds.
    answerOnce(706, R"({"code": 1, "server_time": 1750009999, "fever_time": 0, "search_time": 0})");
    stepInto(itemType);
    game.wait(3000);
    EXPECT_EQ(sent("reqcode@709"), 0);
    EXPECT_TRUE(USER_DATA()["feverflag"].is(1));
    EXPECT_TRUE(comesToShow("02:5"));
}

TEST_F(Exploration, HitsCountAcrossARetreatAndTheKillCannotBeWalkedAwayFrom) {
    editArea("boss", "[3, 300]");
    editArea("boss_drop", "[[10041, 7]]");
    game.open("mode_search");
    game.pressName("area1");
    // A strength of 70 gives hits of 70 or 140. Two hits do 280 at most, so the boss with 300
    // survives until the retreat, while five always finish it.
    answerOnce(800, R"({"code": 0, "total_fp": 70})");
    game.press("出撃");
    const double powder = itemCount(10041);

    stepInto(bossType);
    game.refuse(710, "弾切れ");
    hit();
    EXPECT_TRUE(game.shows("弾切れ"));
    EXPECT_TRUE(game.shows("300/300"));
    hit();
    hit();
    game.pressImage(retreatButton);

    stepInto(bossType);
    // The boss is back at full strength, but the count of hits goes on from the two before the
    // retreat. The refused one is not among them.
    EXPECT_TRUE(game.shows("300/300"));
    int hits = 2;
    for (; hits < 8 && !game.findText("0/300").alive(); ++hits)
        hit();
    // The boss is already beaten, so this tap must not call off the kill: the request still goes
    // out with the full count and the drop arrives.
    game.tapImage(retreatButton);
    game.wait(1000);
    EXPECT_THAT(game.requests(), Contains("reqcode@703&searchNo@1&feverFlag@0&tapCount@" + std::to_string(hits)));
    EXPECT_EQ(itemCount(10041), powder + 7);
    EXPECT_TRUE(isIdle());
}

TEST_F(Exploration, ARefusedKillRebuildsTheStage) {
    enter();
    stepInto(bossType);
    game.refuse(703, "逃げられた");
    hit();
    hit();
    EXPECT_TRUE(comesToShow("逃げられた"));
    EXPECT_THAT(bgm().playingFilename(), HasSubstr("battle_normal"));
    EXPECT_TRUE(isIdle());
}

TEST_F(Exploration, TheLikingGaugeEndsInAHalfSegment) {
    // 25 of 100 is two and a half tenths: two full segments and a half one.
    drawFairyGauge(newGroup(game.root()).at(screen::center), 25, 100);
    EXPECT_EQ(std::ranges::count(game.images(), "image/ui/Search_enemy_hp2.png"), 2);
    EXPECT_EQ(std::ranges::count(game.images(), "image/ui/Search_enemy_hp1.png"), 1);
}

} // namespace
} // namespace torva::search
