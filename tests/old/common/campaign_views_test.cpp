/*
 * Checks the quest windows from the list to the results of a skip. The list reads its rows from
 * the server or from data handed to it and passes the chosen row to a callback; the detail window
 * prepares a quest and starts it through startFunc; a skip spends tickets, shows its runs one by
 * one and reports what is left. The rules for rows, countdowns, limits and messages are tested
 * first without a game. In the window tests settle() lets the requests finish before anything is
 * read, and the server's stacks are compared with the client's copy.
 */
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/campaign/campaign_detail.hpp"
#include "old/common/campaign/campaign_list.hpp"
#include "old/common/campaign/campaign_skip.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(CampaignRows, ReadListsKeyedMapsAndOtherMapsAlike) {
    const Record list = Record::parse(R"([{"name":"a"},{"name":"b"}])");
    const Record keyed = Record::parse(R"({"1":{"name":"a"},"2":{"name":"b"}})");
    const Record other = Record::parse(R"({"x":{"name":"a"},"y":{"name":"b"}})");
    // The same two entries come as a list, as a map keyed from 1 and as a map with other keys. All
    // three must give two rows in the same order.
    for (const Record& data : {list, keyed, other}) {
        const std::vector<Record> rows = campaignRows(data);
        ASSERT_EQ(rows.size(), 2u) << data.json();
        EXPECT_EQ(rows[1]["name"].text(), "b");
    }
    // Empty data gives fifteen blank rows, not none, and the defaults then fill them with a
    // placeholder name, a stamina of 30 and a closed state.
    const std::vector<Record> none = campaignRows({});
    ASSERT_EQ(none.size(), 15u);
    Record entry = none.front();
    applyCampaignDefaults(entry);
    EXPECT_EQ(entry["name"].text(), "クエスト名");
    EXPECT_EQ(entry["stamina"].integer(), 30);
    EXPECT_TRUE(entry["open"].is(0));
}

TEST(CampaignRows, CountdownsCloseAnOpenEntryAndOfferALockedOne) {
    Record open = Record::map({{"open", 1}, {"last", 3}});
    int ticks = 0;
    // Each call counts one step and returns true on the one that ends the countdown. From 3 it
    // returns false three times and closes the entry on the fourth call.
    while (!tickCampaignEntry(open))
        ++ticks;
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(open["open"].is(0));
    EXPECT_EQ(open["text"].text(), "終了しました");
    // An entry that starts at 0 is waiting to open, so its countdown ends at 2, where an open one
    // ends at 0.
    Record locked = Record::map({{"open", 0}, {"last", 2}});
    while (!tickCampaignEntry(locked)) {
    }
    EXPECT_TRUE(locked["open"].is(2));
}

TEST(CampaignDetailRules, SkipCountsEnemiesAndTheShareMessage) {
    struct Case {
        int count, tickets, expected;
    };
    // The wish is limited by the tickets held and by 10, and never falls below 1. So 25 of 25
    // gives 10, 5 of 4 gives 4, and 3 of 0 still gives 1.
    for (const Case& one :
         {Case{25, 25, 10}, Case{4, 4, 4}, Case{0, 4, 1}, Case{5, 4, 4}, Case{1, 0, 1}, Case{3, 0, 1}})
        EXPECT_EQ(clampSkipCount(one.count, one.tickets), one.expected) << one.count << " of " << one.tickets;

    // The enemy with the boss icon moves to the front and the other two keep their order.
    const Record enemies = Record::parse(R"({"1":{"no":1},"2":{"no":2,"fix":{"icon":"boss"}},"3":{"no":3}})");
    const std::vector<Record> ordered = orderedEnemies(enemies);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0]["no"].integer(), 2);
    EXPECT_EQ(ordered[1]["no"].integer(), 1);
    // A map whose only key is 2 gives no enemies at all.
    EXPECT_TRUE(orderedEnemies(Record::parse(R"({"2":{"no":2}})")).empty());

    EXPECT_EQ(roomShareMessage(Record::map({{"name", "森"}, {"difficulty", 2}}), "123"),
              "VOSTREL\n森 中級に一緒に挑もう！\nRoomNo.123\n");
    // Difficulty 5 has no word, and the space before the word goes with it, so the name runs
    // straight into the sentence.
    EXPECT_EQ(roomShareMessage(Record::map({{"name", "森"}, {"difficulty", 5}}), "9"),
              "VOSTREL\n森に一緒に挑もう！\nRoomNo.9\n");
}

TEST(SkipRules, RefusalWordsAndWhereDropsStand) {
    struct Case {
        const char* reply;
        const char* toast;
    };
    // The server's own message wins over the info code. A reply with neither is taken for a
    // connection error, and an unknown code gives an empty text.
    for (const Case& one :
         {Case{R"({"messe":"だめ","info":"star"})", "だめ"}, Case{R"({})", "通信エラー"},
          Case{R"({"info":"cnt"})", "挑戦回数がありません"},
          Case{R"({"info":"ticket"})", "スキップチケットが足りません"}, Case{R"({"info":"other"})", ""}})
        EXPECT_EQ(skipRefusalText(Record::parse(one.reply)), one.toast) << one.reply;
    EXPECT_EQ(skipDropPosition(1, 150).x, 70);
    // The fifth drop is still in the first row, and the sixth begins the next one, 45 lower. The
    // heights follow: one row for 5 drops takes 100, two rows for 7 take 150.
    EXPECT_EQ(skipDropPosition(5, 150).y, 205);
    EXPECT_EQ(skipDropPosition(6, 150).y, 250);
    EXPECT_EQ(skipDropPosition(11, 150).x, 295);
    EXPECT_EQ(skipRunHeight(5), 100);
    EXPECT_EQ(skipRunHeight(7), 150);
}

class CampaignWindows : public EarlierGame {};

TEST_F(CampaignWindows, TheMapListsTheServersQuestsAndARowLeadsToItsDetail) {
    // Stays empty until the callback runs, so a press that chose nothing is told apart from a
    // wrong choice.
    std::optional<CampaignSelection> chosen;
    makeCampainListWindow(layers().now_front, layers().now_front, {.db = CampaignSource::MainCampaign},
                          [&](const CampaignSelection& selection) { chosen = selection; });
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("main_campaign.php t@map&mid@")));
    EXPECT_TRUE(game.shows("旅立ちの森"));
    EXPECT_TRUE(game.shows("終了まで"));
    game.press("旅立ちの森");
    ASSERT_TRUE(chosen.has_value());
    // Rows count from 1, so the first one is not 0.
    EXPECT_EQ(chosen->index, 1);
    EXPECT_EQ(chosen->selectData["no"].integer(), 1);
    EXPECT_FALSE(loading::running());
}

TEST_F(CampaignWindows, ARowsMarksStayOffItsTitleAndInsideItsPlate) {
    makeCampainListWindow(layers().now_front, layers().now_front, {.db = CampaignSource::MainCampaign}, {});
    game.settle();
    game.wait(500);
    // Collects every match instead of the first, so that a text drawn twice or missing shows in
    // the size.
    const auto bounds = [](const std::vector<inspection::Visible>& shown, std::string_view content) {
        std::vector<Bounds> found;
        for (const inspection::Visible& visible : shown)
            if (visible.content == content) found.push_back(visible.bounds);
        return found;
    };
    const std::vector<inspection::Visible> texts = inspection::texts();
    const std::vector<Bounds> title = bounds(texts, "峠の砦");
    const std::vector<Bounds> rule = bounds(texts, "時間制限");
    const std::vector<Bounds> mark = bounds(inspection::images(), "image/ui/quest/survival.png");
    // The checks below read element 0 of each list, so each must hold exactly one.
    ASSERT_TRUE(title.size() == 1 && rule.size() == 1 && mark.size() == 1);
    EXPECT_FALSE(title[0].overlaps(rule[0]));
    EXPECT_FALSE(title[0].overlaps(mark[0]));

    const std::vector<Bounds> plates = bounds(inspection::images(), "image/ui/quest/base_list.png");
    const std::vector<Bounds> clears = bounds(texts, "CLEAR");
    EXPECT_EQ(clears.size(), 2U);
    for (const Bounds& clear : clears) {
        // Pairs a mark with its row by the plate that contains the mark's centre. Not finding one
        // must stop the test, because the end iterator is read next.
        const auto plate =
            std::ranges::find_if(plates, [&](const Bounds& one) { return one.contains(clear.center()); });
        ASSERT_NE(plate, plates.end());
        EXPECT_GE(plate->right - clear.right, 3);
        EXPECT_GE(clear.top, plate->top);
    }
}

TEST_F(CampaignWindows, ARowsInfoLineStandsClearOfItsTitleAndItsFootLine) {
    // The rows are handed over directly, so the layout does not depend on the server's quests. The
    // second has a rule as well, which puts more into the row.
    const Record rows = Record::parse(R"([{"name":"試練の塔 初級","info":"毎日挑戦できます","stamina":10,"open":1},
        {"name":"試練の塔 中級","info":"魔法が使えない","stamina":15,"open":1,"rule":2}])");
    makeCampainListWindow(layers().now_front, layers().now_front, {.listDatas = rows}, {});
    game.settle();
    game.wait(500);
    // The foot line is found by its stamina, which is why the two rows have different values.
    for (const auto& [title, info, foot] :
         {std::tuple{"試練の塔 初級", "毎日挑戦できます", "10"}, std::tuple{"試練の塔 中級", "魔法が使えない", "15"}}) {
        const Bounds line = game.findText(info).contentBounds();
        EXPECT_FALSE(game.findText(title).contentBounds().overlaps(line)) << title;
        EXPECT_FALSE(game.findText(foot).contentBounds().overlaps(line)) << title;
    }
}

TEST_F(CampaignWindows, ARefusedMapShowsItsMessageAndBuildsNoList) {
    // The fault applies to the map request alone; other calls of the same script are answered as
    // usual.
    game.server().setScriptFault("main_campaign.php", server::Fault{.body = R"({"result":"error","messe":"整備中"})"},
                                 "map");
    makeCampainListWindow(layers().now_front, layers().now_front, {.db = CampaignSource::MainCampaign}, {});
    game.settle();
    EXPECT_TRUE(game.shows("整備中"));
    // This is the default name that blank rows get. Seeing it would mean that the refused reply
    // had been read as empty data and turned into fifteen placeholder rows.
    EXPECT_FALSE(game.shows("クエスト名"));
    EXPECT_FALSE(loading::running());
}

TEST_F(CampaignWindows, ARefusedPreparationShowsWhyAndOffersNoStart) {
    // The first fault answers with a reason, the second does not answer at all. The empty body of
    // the second selects the general connection message below.
    for (const server::Fault& fault : {server::Fault{.body = R"({"result":"error","messe":"準備できません"})"},
                                       server::Fault{.dropsConnection = true}}) {
        game.server().setScriptFault("main_campaign.php", fault, "prepare");
        // The window is returned before the reply has come, so its root exists at first and must
        // be gone once the preparation has failed.
        const Group root =
            makeCampainDetailWindow(layers().now_front, layers().now_front, Record::map({{"no", 1}})).root;
        game.settle();
        EXPECT_TRUE(game.shows(fault.body.empty() ? "通信エラーが発生しました" : "準備できません"));
        EXPECT_FALSE(root.alive());
        EXPECT_FALSE(game.showsImage("start_camp"));
        EXPECT_FALSE(game.shows("スタミナ"));
        EXPECT_FALSE(loading::running());
    }
}

TEST_F(CampaignWindows, AQuestClearedWithThreeStarsOffersSkipsAndStartsAfterTheChecks) {
    const CampaignDetailWindow window =
        makeCampainDetailWindow(layers().now_front, layers().now_front, Record::map({{"no", 1}}));
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("t@prepare&mid@" + std::to_string(aid()) + "&cid@1")));
    EXPECT_TRUE(game.shows("旅立ちの森"));
    // Of the 25 tickets held, at most 10 can be used at once, so the button offers 10.
    EXPECT_TRUE(game.shows("10枚使う"));
    EXPECT_TRUE(game.shows("25枚所持"));
    EXPECT_TRUE(game.shows("出現エネミー"));
    // Enough stamina for the start, so that it gets past that check and on to the equipment
    // request.
    earlier().STAMINA = 100;
    window.startFunc();
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("equipment.php t@checkEquipMax")));
}

TEST_F(CampaignWindows, AStartWithoutStaminaAsksNothing) {
    const CampaignDetailWindow window =
        makeCampainDetailWindow(layers().now_front, layers().now_front, Record::map({{"no", 1}}));
    game.settle();
    (void)game.requests();
    // Lowered after the window was built. The refusal shows that the stamina is read at the start
    // and not when the window opens.
    earlier().STAMINA = 2;
    window.startFunc();
    game.settle();
    EXPECT_TRUE(game.shows("スタミナが足りません"));
    // The stamina is checked before the equipment, so a start that lacks it sends no such request.
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("checkEquipMax"))));
}

TEST_F(CampaignWindows, ASkipRunShowsEachRunAndHandsBackTheTicketsLeft) {
    // The local item table must be loaded first, because the ticket count is read from it and the
    // skip files its result there.
    localDBreload(layers().now_front, "items", {});
    game.settle();
    ASSERT_EQ(loadItemData(skipTicketItem)["qty"].integer(), 25);
    std::optional<SkipDone> done;
    runSkipCamp(layers().now_front, 1, 3, [&](const SkipDone& result) { done = result; });
    game.settle();
    EXPECT_THAT(game.requests(), Contains("proc_campaign_raid.php mid@" + std::to_string(aid()) + "&cid@1&ctime@3"));
    // Three runs cost three tickets: 25 - 3 = 22.
    EXPECT_EQ(held(skipTicketItem), 22);
    // The runs appear one after another, so the third has to be waited for.
    EXPECT_TRUE(game.until([&] { return game.shows("3回目"); }));
    // The run's bar is a quarter of its picture's 100 pixels high, so that its label stands on it.
    const Node bar = game.findImage("image/ui/general/red_bar.png");
    ASSERT_TRUE(bar.alive());
    EXPECT_NEAR(bar.contentBounds().bottom - bar.contentBounds().top, 25, 0.5);
    // The tap closes the results only after they have finished. The callback is checked after that
    // tap.
    game.wait(3000);
    game.tap(Point{160, 220});
    game.settle();
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->newQty, 22); // the local stack, which the skip filed as the server did
    EXPECT_FALSE(game.shows("スキップ結果"));
}

/// A skip whose reply comes after its scene has gone files what the runs brought; one whose results are left halfway
/// leaves no blocker over the next screen.
TEST_F(CampaignWindows, ASkipLeftBeforeItsReplyOrItsResultsLeavesTheAccountFiledAndTheScreenFree) {
    localDBreload(layers().now_front, "items", {});
    game.settle();
    game.answerLate("proc_campaign_raid.php", "");
    runSkipCamp(newGroup(layers().now_front), 1, 3, [](const SkipDone&) {}); // a window that goes with its scene
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_EQ(held(skipTicketItem), 22) << "the server took the tickets";
    EXPECT_EQ(loadItemData(skipTicketItem)["qty"].integer(), 22);
    // Compares each of the server's stacks with the client's copy, passing over items the client
    // has no entry for.
    for (const auto& [no, count] : game.server().account(aid())["stacks"].entries()) {
        if (!USER_DATA()["items"][no].present() || no == "10003") continue;
        EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), count.integer64()) << "item " << no;
    }

    runSkipCamp(layers().now_front, 1, 1, [](const SkipDone&) {});
    // The blocker is up while the results are running, and leaving at this moment is the case
    // under test.
    ASSERT_TRUE(game.until([&] { return game.findName("noop").alive(); }));
    game.open("old.probe");
    game.settle();
    EXPECT_FALSE(game.findName("noop").alive()) << "the blocker over every screen stays";
}

/// The drops are the earlier items' own numbers; a live table names the weapon stone's as a unit.
constexpr int weaponStone = 2001;

/// Also when the first send is dropped, and when the reply comes after the scene that asked has gone.
TEST_F(CampaignWindows, ASkipFilesItsDropsAsTheServerKeepsThem) {
    enum class Day { Calm, Dropped, Late };
    for (const Day day : {Day::Calm, Day::Dropped, Day::Late}) {
        SCOPED_TRACE(day == Day::Calm ? "calm" : day == Day::Dropped ? "the first send dropped" : "a late reply");
        // Loaded again on each pass, so that the local table starts from what the server holds
        // after the pass before.
        localDBreload(layers().now_front, "items", {});
        game.settle();
        // Read on each pass too, since the stones of earlier passes are already in the count.
        const std::int64_t stones = held(weaponStone);
        // The fault is used up by one request, so the next send gets through and the runs must be
        // filed once.
        if (day == Day::Dropped)
            game.server().setScriptFault("proc_campaign_raid.php", {.dropsConnection = true, .times = 1});
        if (day == Day::Late) game.answerLate("proc_campaign_raid.php", "");
        const Group scene = newGroup(layers().now_front);
        runSkipCamp(scene, 1, 3, [](const SkipDone&) {});
        if (day == Day::Late) {
            // Waits until the server has done its part and the reply is being held. Removing the
            // scene earlier could leave before the request was handled.
            ASSERT_TRUE(game.until([&] { return game.holdsReply(); }));
            scene.remove();
            ASSERT_TRUE(leaveBeforeTheReply());
        }
        game.settle();
        // Gives a dropped send time to be repeated and the results time to finish, so that the tap
        // can close them.
        game.wait(6000);
        game.tap(Point{160, 220});
        game.settle();
        EXPECT_GT(held(weaponStone), stones) << "the runs of this seed drop stones";
        const Record stacks = game.server().account(aid())["stacks"];
        for (const auto& [no, count] : stacks.entries()) {
            // The stamina is kept apart from the items, in the head bar's values.
            if (!USER_DATA()["items"][no].present() || no == "10003") continue;
            EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), count.integer64()) << "item " << no;
        }
    }
}

TEST_F(CampaignWindows, ARefusedSkipShowsItsReasonAndCallsNobody) {
    bool called = false;
    // Quest 2 has not been cleared with three stars, and the message says they are needed. The
    // callback stands for a finished skip, so it must not run.
    runSkipCamp(layers().now_front, 2, 1, [&](const SkipDone&) { called = true; });
    game.settle();
    EXPECT_TRUE(game.shows("★★★獲得で"));
    EXPECT_FALSE(called);
}

/// The window may stand over the whole screen: without a list it keeps its way back.
TEST_F(CampaignWindows, ARefusedMapLeavesTheWindowItsTitleAndItsWayBack) {
    game.server().setScriptFault("main_campaign.php", server::Fault{.body = R"({"result":"error","messe":"整備中"})"},
                                 "map");
    bool back = false;
    makeCampainListWindow(layers().now_front, layers().now_front,
                          {.db = CampaignSource::MainCampaign, .title = "クエスト", .backFunc = [&] { back = true; }},
                          {});
    game.settle();
    EXPECT_TRUE(game.shows("クエスト"));
    // The button must still call the function it was given, although the list itself was never
    // built.
    game.pressImage("image/ui/back.png");
    EXPECT_TRUE(back);
}

} // namespace
} // namespace torva::old
