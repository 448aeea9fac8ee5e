/*
 * Asks the local server for battles the way the scene does and checks what it charges, grants and
 * remembers. A request is a text of key@value pairs joined by &, and a reply is a Record whose
 * lists count from 1. Many tests read the account before and after a request and hold the
 * difference against the reply or against what the hub and stage pages showed earlier. Most run on
 * a veteran whose newest round is 31; others take a new player at a chosen tutorial state. The
 * last goes through the request layer, where a lost reply makes a request come twice.
 */
#include "core/request.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>

#include <map>

namespace torva::old::battle {
namespace {

/// The local server's rounds, asked as the scene asks them, on the earlier veteran (round 30, 120 fuel).
class BattleServer : public testing::Test {
protected:
    // Goes to the server directly, without the request layer, so nothing asked this way is sent a
    // second time.
    Record ask(std::string_view request) { return game.server().ask(game.uid(), request); }
    // The items counted in these tests are 10001, the coin, 10002, the gems, and 10003, the fuel.
    std::int64_t held(int no) { return game.server().account(game.uid())["stacks"][no].integer64(); }

    // GoogleTest builds the fixture anew for each test, so the fuel, stars and rounds that one
    // test uses up are back for the next.
    Game game{{.account = Account::Veteran, .earlier = true}};
};

TEST_F(BattleServer, ABossCostsFuelAndAWinKeepsItsStarsAndOpensTheNextRound) {
    // 31 is the veteran's newest round, never cleared.
    const std::int64_t fuel = held(10003);
    const Record boss = ask("reqcode@4300&resid@31&team_pid@1&flag@2");
    ASSERT_TRUE(boss["code"].is(0)) << boss.json();
    // The start takes the fuel, not the result, and the reply tells the amount that is left.
    EXPECT_EQ(held(10003), fuel - boss["roundDatas"]["cost_value"].integer());
    EXPECT_EQ(boss["newStamina"].integer64(), held(10003));
    EXPECT_TRUE(boss["continueBattle"].isSet());
    EXPECT_EQ(boss["roundDatas"]["bossDatas"].size(), 3);

    // The report writes 2 for a star earned in this fight, and the server keeps it as 1: 202 is
    // read back as 101 below.
    const Record won = ask("reqcode@4302&resid@31&team_pid@1&flag@2&win@1&clearStar@202");
    ASSERT_TRUE(won["code"].is(0)) << won.json();
    EXPECT_EQ(won["new_round"].integer(), 32);
    EXPECT_EQ(won["team"].size(), 3) << "the units of squad 1, the squad screen's";
    EXPECT_EQ(won["dropItemDatas"][1]["name"].text(), "初回クリア報酬");
    EXPECT_EQ(ask("reqcode@4300&resid@31&team_pid@1&flag@1")["clearStar"].text(), "101");

    (void)ask("reqcode@4302&resid@31&team_pid@1&flag@2&win@1&clearStar@010");
    // The middle star of 010 joins the two held, and the zeros around it take nothing away: 101
    // becomes 111.
    EXPECT_EQ(ask("reqcode@4300&resid@31&team_pid@1&flag@1")["clearStar"].text(), "111") << "stars only rise";
}

TEST_F(BattleServer, ARoundTheHubShowsClearedIsClearedForItsStartAndResult) {
    // Turns a list of stars into a text like the battle's clearStar, with 1 for any star held, so
    // 2 and 1 come out alike.
    const auto flags = [](const Record& list) {
        std::string text;
        for (const Record& star : list.values())
            text += star.integer() > 0 ? '1' : '0';
        return text;
    };
    // Round 5 lies below the veteran's newest round and holds no stars of its own: the hub counts the data's.
    ASSERT_EQ(flags(ask("reqcode@1400")["chapters"][1]["rounds"][5]["clearStar"]), "101");
    struct Case {
        int round;
        std::string before, sent, after;
        int firstClears;
    };
    // Round 5 counts as cleared already, so its 020 joins 101 to give 111 and no gems come. Round
    // 31 is new: 200 gives 100 and the reward once.
    for (const Case& c : {Case{5, "101", "020", "111", 0}, Case{31, "000", "200", "100", 1}}) {
        SCOPED_TRACE(c.round);
        const std::int64_t gems = held(10002);
        const std::string start = fmt::format("reqcode@4300&resid@{}&team_pid@1&flag@2", c.round);
        EXPECT_EQ(ask(start)["clearStar"].text(), c.before) << "the start reads the stars that the hub shows";
        // The win is reported twice, so a first-clear reward paid again would show as 10 gems
        // instead of 5.
        for (int fight = 0; fight < 2; ++fight)
            ASSERT_TRUE(
                ask(fmt::format("reqcode@4302&resid@{}&team_pid@1&flag@2&win@1&clearStar@{}", c.round, c.sent))["code"]
                    .is(0));
        EXPECT_EQ(held(10002) - gems, 5 * c.firstClears) << "the first-clear reward, 5 gems, once at most";
        EXPECT_EQ(ask(start)["clearStar"].text(), c.after) << "a report of this fight's stars loses none shown";
    }
}

/// The [item, count] pairs of a drop list, summed by item.
std::map<std::int64_t, std::int64_t> countsOf(const Record& list) {
    std::map<std::int64_t, std::int64_t> counts;
    // Each pair is [item, count], read at 1 and 2. An item listed twice is added up: [[7, 1], [7,
    // 2]] gives 3 of item 7.
    for (const Record& pair : list.values())
        counts[pair[1].integer64()] += pair[2].integer64();
    return counts;
}

/// A panel of a win's drops: those that the round's detail shows, then the coin of every win.
void expectDropsAndCoin(const Record& panel, const Record& shown) {
    const std::vector<Record> pairs = panel.values();
    // Guards the back() calls below, which need a pair to look at.
    ASSERT_FALSE(pairs.empty());
    Record drops = Record::list();
    // Stops one short of the end, since the last pair is the coin. Writing i + 1 on the left
    // avoids taking 1 from an unsigned size.
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i)
        drops.push(pairs[i]);
    EXPECT_EQ(drops.json(), shown.json()) << "the drops shown";
    EXPECT_EQ(pairs.back()[1].integer(), 10001) << "and the earlier coin: " << panel.json();
    EXPECT_GT(pairs.back()[2].integer(), 0);
}

TEST_F(BattleServer, WhatARoundsDetailShowsIsWhatItsResultGrants) {
    // Round 31 is the fourth chapter's first, the veteran's newest, never cleared; round 30 stays the current one.
    const Record shown = ask("reqcode@1400")["chapters"][4]["rounds"][1];
    // Pins the place in the hub's lists to the round number, so that a shift in the chapters fails
    // here and not in the comparisons.
    ASSERT_TRUE(shown["no"].is(31)) << shown.json();
    const Record started = ask("reqcode@4300&resid@31&team_pid@1&flag@2")["roundDatas"];
    for (const char* field : {"exp_boss", "drop_first", "drop", "drop_boss"})
        EXPECT_EQ(started[field].json(), shown[field].json()) << field << ": the battle's detail is the hub's";

    // The clone keeps the counts as they were; the differences below need a snapshot that the next
    // win does not touch.
    const auto stacks = [&] { return game.server().account(game.uid())["stacks"].clone(); };
    // Everything a win grants stands in the panels that its result shows, and no more.
    const auto expectGrantedAsShown = [](const Record& before, const Record& after, const Record& panels) {
        // An item can stand in more than one panel, such as the first-clear reward and the win's
        // drops, so the panels are added up before the account is compared.
        std::map<std::int64_t, std::int64_t> shownCounts;
        for (const Record& panel : panels.values())
            for (const auto& [no, count] : countsOf(panel["dropList"]))
                shownCounts[no] += count;
        for (const auto& [no, count] : shownCounts)
            EXPECT_EQ(after[no].integer64() - before[no].integer64(), count) << "item " << no;
    };
    Record before = stacks();
    const Record boss = ask("reqcode@4302&resid@31&team_pid@1&flag@2&win@1&clearStar@200");
    ASSERT_TRUE(boss["code"].is(0)) << boss.json();
    const Record drops = boss["dropItemDatas"];
    ASSERT_EQ(drops.size(), 2) << drops.json();
    EXPECT_EQ(drops[1]["dropList"].json(), shown["drop_first"].json()) << "the first-clear reward shown";
    expectDropsAndCoin(drops[2]["dropList"], shown["drop_boss"]);
    EXPECT_EQ(boss["team"][1]["getexp"].integer(), shown["exp_boss"].integer()) << "the boss's experience shown";
    Record after = stacks();
    expectGrantedAsShown(before, after, drops);

    // A won wave of the normal round grants the round's drops by the minute, as its detail shows them.
    const Record current = ask("reqcode@1400")["chapters"][3]["rounds"][10];
    // The state after the boss is the starting point for the wave, so the boss's grants do not
    // count again.
    before = after;
    // Round 30 is the tenth of chapter 3, as ten rounds a chapter give 20 + 10.
    const Record wave = ask("reqcode@4302&resid@30&team_pid@1&flag@1&win@1");
    expectDropsAndCoin(wave["dropItemDatas"][1]["dropList"], current["drop"]);
    expectGrantedAsShown(before, stacks(), wave["dropItemDatas"]);
}

TEST_F(BattleServer, ADailyDifficultyGrantsTheDropsItsRowShows) {
    // 512 is the second difficulty of daily stage 1; the daily page shows its master row's drops.
    Record shown;
    // The row is looked up by its number, not its position. When none matches, shown stays unset
    // and the list check below ends the test.
    for (const Record& difficulty : ask("reqcode@100&table@dailyround_difs")["db"]["dailyround_difs"].values())
        if (difficulty["no"].is(512)) shown = difficulty["drop"];
    ASSERT_TRUE(shown.isList());
    const Record started = ask("reqcode@4300&resid@512&team_pid@1&flag@3")["roundDatas"];
    EXPECT_EQ(started["drop_boss"].json(), shown.json()) << "the rematch's detail shows what a win gives";
    EXPECT_TRUE(started["drop_first"].absent()) << "a daily boss has no first-clear reward";
    EXPECT_TRUE(started["drop"].absent()) << "nor drops by the minute";
    const Record won = ask("reqcode@4302&resid@512&team_pid@1&flag@3&win@1");
    // With no first-clear reward, the win's drops move up to the first panel.
    expectDropsAndCoin(won["dropItemDatas"][1]["dropList"], shown);
    EXPECT_EQ(won["team"][1]["getexp"].integer(), started["exp_boss"].integer());
}

TEST_F(BattleServer, ARoundOfALaterChapterFightsOnItsChaptersField) {
    // The hub numbers its rounds 1 to 10 in its first chapter, 11 to 20 in its second and so on.
    const auto round = [&](int no) {
        const Record reply = ask(fmt::format("reqcode@4300&resid@{}&team_pid@1&flag@1", no));
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this lambda has to return a record.
        EXPECT_TRUE(reply["code"].is(0)) << no << reply.json();
        return reply["roundDatas"];
    };
    // Rounds 11 and 20 are the two ends of the second chapter; 1 and 21 belong to its neighbours.
    const Record first = round(1), secondsFirst = round(11), secondsLast = round(20), thirdsFirst = round(21);
    EXPECT_NE(secondsFirst["map_top"].text(), first["map_top"].text()) << "a chapter of its own is a field of its own";
    EXPECT_EQ(secondsLast["map_top"].text(), secondsFirst["map_top"].text()) << "one chapter, one field";
    EXPECT_NE(thirdsFirst["map_top"].text(), secondsLast["map_top"].text());
}

TEST_F(BattleServer, ARoundsNameLeavesItsChapterToTheChaptersName) {
    // The header reads the chapter's name, then "Chapter" and the round's; the result's band the two side by side.
    for (const Record& chapter : ask("reqcode@1400")["chapters"].values())
        for (const Record& round : chapter["rounds"].values())
            EXPECT_EQ(round["name"].text().find(chapter["name"].text()), std::string::npos) << round["name"].text();
    const Record started = ask("reqcode@4300&resid@31&team_pid@1&flag@1")["roundDatas"];
    EXPECT_EQ(started["chapterName"].text(), "灼熱の砂漠");
    EXPECT_EQ(started["name"].text(), "4-1 前哨線");
}

TEST_F(BattleServer, RefusesWhatTheAccountCannotPayOrDoesNotHold) {
    const Record ahead = ask("reqcode@4300&resid@90&team_pid@1&flag@1");
    EXPECT_FALSE(ahead["code"].is(0)) << "a round beyond the newest is not open";
    EXPECT_FALSE(ask("reqcode@4300&resid@30&team_pid@2&flag@1")["code"].is(0)) << "no squad 2";
    EXPECT_FALSE(ask("reqcode@4300&resid@30&team_pid@7&flag@1")["code"].is(0)) << "squad 7 holds no unit";
    EXPECT_FALSE(ask("reqcode@4300&resid@9&team_pid@1&flag@3")["code"].is(0)) << "no such daily stage";

    // Boss starts at 5 fuel each drain the account: 120 fuel pay for 24. The assertion also ends
    // the loop if a start is refused too early, which would take no fuel and repeat forever.
    while (held(10003) >= 5)
        ASSERT_TRUE(ask("reqcode@4300&resid@30&team_pid@1&flag@2")["code"].is(0));
    const std::int64_t left = held(10003);
    EXPECT_FALSE(ask("reqcode@4300&resid@30&team_pid@1&flag@2")["code"].is(0));
    EXPECT_EQ(held(10003), left) << "a refused boss start takes no fuel";
}

TEST_F(BattleServer, ADailyDifficultyFightsItsBossAndCountsATryOfItsStage) {
    // 512 is the second difficulty of daily stage 1, which has three tries a day.
    const auto triesLeft = [&] { return ask("reqcode@4200")["challenge_times"]["1"].integer(); };
    const int before = triesLeft();
    const Record daily = ask("reqcode@4300&resid@512&team_pid@1&flag@3");
    ASSERT_TRUE(daily["code"].is(0)) << daily.json();
    EXPECT_EQ(daily["roundDatas"]["no"].integer(), 512) << "the result reports the difficulty that was fought";
    EXPECT_EQ(daily["roundDatas"]["name"].text(), "中級訓練");
    // The try is spent by the start, before any result is reported.
    EXPECT_EQ(triesLeft(), before - 1);
    // The number left is read once, then counted down; 511 and 513 draw on the same tries as 512.
    for (int left = triesLeft(); left > 0; --left)
        ASSERT_TRUE(ask("reqcode@4300&resid@511&team_pid@1&flag@3")["code"].is(0));
    EXPECT_FALSE(ask("reqcode@4300&resid@513&team_pid@1&flag@3")["code"].is(0)) << "no tries are left today";
    EXPECT_EQ(triesLeft(), 0);
    EXPECT_TRUE(ask("reqcode@4300&resid@541&team_pid@1&flag@3")["code"].is(0)) << "a stage without a limit";
}

TEST_F(BattleServer, TheEventHandsOnToItsNextSquadAndAContinueCostsGems) {
    // Squads 5 and 7 get one unit each, with -1 for an empty place. Squad 6 stays empty between
    // them, which makes the hand-over skip it.
    for (const char* save : {"reqcode@4450&tid@5&team_pid@1,-1,-1,-1,-1,-1&team_leader_pos@1",
                             "reqcode@4450&tid@7&team_pid@2,-1,-1,-1,-1,-1&team_leader_pos@1"})
        ASSERT_TRUE(ask(save)["code"].is(0)) << save;
    const Record first = ask("reqcode@4310&team_pid@5");
    EXPECT_EQ(first["next_team_id"].integer(), 7) << "squad 6 is empty and could not fight";
    EXPECT_TRUE(ask("reqcode@4310&team_pid@7")["next_team_id"].absent()) << "the last event squad";
    const std::int64_t gems = held(10002);
    const Record taken = ask("reqcode@4314&roundNo@30");
    ASSERT_TRUE(taken["code"].is(0)) << taken.json();
    EXPECT_EQ(held(10002), gems - 50);
    EXPECT_TRUE(taken["new_items"].isList());

    // The underscore is needed because union is a C++ keyword.
    const Record union_ = ask("reqcode@4308&resid@1&team_pid@1&win@0&damage@500&boss_hp@-1");
    EXPECT_EQ(union_["rest_chara"].size(), 3);
    EXPECT_TRUE(union_["rest_time"].present());
}

TEST_F(BattleServer, AWonEventBossGrantsWhatItsStagePageShows) {
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,-1,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    // Stage 3 is the veteran's furthest, its first boss never beaten.
    ASSERT_TRUE(ask("reqcode@4903&chapter_no@3")["code"].is(0));
    // Taken before the win, since the win itself marks the first-clear rewards as had.
    const Record shown = ask("reqcode@4900")["mission_data"][1];
    ASSERT_TRUE(shown["first_rewards"].isList()) << shown.json();
    ASSERT_FALSE(shown["first_reward_get"].isSet());

    const auto stacks = [&] { return game.server().account(game.uid())["stacks"].clone(); };
    const auto winGrants = [&](const std::vector<Record>& lists) {
        const Record before = stacks();
        const Record won = ask("reqcode@4312&resid@1&team_pid@5&win@1&damage@500&boss_hp@-1");
        EXPECT_TRUE(won["code"].is(0)) << won.json();
        const Record drops = won["dropItemDatas"];
        // The lists stand in the order of the panels, and the number must match too, so an extra
        // panel fails.
        EXPECT_EQ(drops.size(), static_cast<std::int64_t>(lists.size())) << drops.json();
        std::map<std::int64_t, std::int64_t> due;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            EXPECT_EQ(drops[static_cast<std::int64_t>(i) + 1]["dropList"].json(), lists[i].json());
            for (const auto& [no, count] : countsOf(lists[i]))
                due[no] += count;
        }
        const Record after = stacks();
        for (const auto& [no, count] : due)
            EXPECT_EQ(after[no].integer64() - before[no].integer64(), count) << "item " << no;
    };
    {
        SCOPED_TRACE("the first win");
        winGrants({shown["stage_rewards"], shown["first_rewards"]});
    }
    EXPECT_TRUE(ask("reqcode@4900")["mission_data"][1]["first_reward_get"].isSet()) << "the page greys it";
    // Retiring brings the stage back to its first boss.
    ASSERT_TRUE(ask("reqcode@4902")["code"].is(0));
    {
        SCOPED_TRACE("a win after it");
        // The same boss again: the stage's rewards are paid once more, the first-clear rewards are
        // not.
        winGrants({shown["stage_rewards"]});
    }
    const Record lost = ask("reqcode@4312&resid@1&team_pid@5&win@0&damage@500&boss_hp@-1");
    EXPECT_TRUE(lost["dropItemDatas"].empty()) << lost.json();
    // The win above moved the stage from boss 1 to 2, and there it stays.
    EXPECT_EQ(ask("reqcode@4900")["event_info"]["stage_no"].integer(), 2) << "a loss moves the stage on no further";
    // Stage 2 lies below the furthest: its first-clear rewards were had on the way.
    ASSERT_TRUE(ask("reqcode@4903&chapter_no@2")["code"].is(0));
    EXPECT_TRUE(ask("reqcode@4900")["mission_data"][1]["first_reward_get"].isSet());
}

/// What a boss start, a report or a continue changes: the units' experience, the gems, the coin and the fuel.
struct Holdings {
    std::int64_t exp = 0, gems = 0, coin = 0, fuel = 0;
    bool operator==(const Holdings&) const = default;
};

Holdings holdings(Game& game) {
    const Record account = game.server().account(game.uid());
    // exp is left at its default 0 here and summed below over the units, so experience counts
    // whichever unit receives it.
    Holdings held{.gems = account["stacks"][10002].integer64(),
                  .coin = account["stacks"][10001].integer64(),
                  .fuel = account["stacks"][10003].integer64()};
    for (const Record& partner : account["old"]["partners"].values())
        held.exp += partner["exp"].integer64();
    return held;
}

Holdings change(const Holdings& before, const Holdings& after) {
    // The values follow the order of the fields, exp, gems, coin, fuel, since they are given
    // without names. Spending comes out negative: 120 fuel before and 115 after give -5.
    return {after.exp - before.exp, after.gems - before.gems, after.coin - before.coin, after.fuel - before.fuel};
}

TEST_F(BattleServer, AResultOfARoundThatIsNotOpenIsRefusedAndGrantsNothing) {
    // 31 is the veteran's newest round: what lies beyond it cannot have been fought.
    for (const char* report :
         {"reqcode@4302&resid@32&team_pid@1&flag@2&win@1&clearStar@222",
          "reqcode@4302&resid@90&team_pid@1&flag@1&win@1", "reqcode@4302&resid@0&team_pid@1&flag@2&win@1"}) {
        // 32 is the round right after the newest, 90 lies far beyond and 0 is below the first.
        SCOPED_TRACE(report);
        const Holdings before = holdings(game);
        const Record refused = ask(report);
        EXPECT_FALSE(refused["code"].is(0)) << refused.json();
        EXPECT_EQ(holdings(game), before) << "no experience, coin or drop for it";
        EXPECT_EQ(ask("reqcode@103")["round"]["new_round"].integer(), 31) << "and no round opened by it";
    }
    EXPECT_TRUE(ask("reqcode@4302&resid@31&team_pid@1&flag@2&win@1&clearStar@200")["code"].is(0));
}

using Items = std::vector<std::pair<std::string, double>>;

/// Sends the request through the request layer, as the scene does, and waits for its reply.
Holdings changeBySending(Game& game, int code, const Items& items) {
    const Holdings before = holdings(game);
    bool replied = false;
    Request request(code);
    for (const auto& [key, value] : items)
        request.number(key, value);
    // The callback runs later, while until() waits, and writes to replied by reference; the wait
    // must therefore come before the return.
    send(Owner::application(), request, [&](const Reply& reply) {
        EXPECT_TRUE(reply.ok()) << reply.body();
        replied = true;
    });
    EXPECT_TRUE(game.until([&] { return replied; }));
    return change(before, holdings(game));
}

// The request layer sends a request again after its reply was lost, under the same serial; the boss start, the
// reports and the continue must then act once.
TEST_F(BattleServer, AWonEventBossMovesTheStageOnToItsNextBossAndAClearedStageToTheNext) {
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,-1,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    const auto progress = [&] { return ask("reqcode@4900")["event_info"]; };
    // Puts the four numbers into one text, so a failed comparison shows the whole place: chapter,
    // boss, furthest chapter, challenge.
    const auto place = [](const Record& info) {
        return fmt::format("{}-{} of {}, challenge {}", info["chapter_no"].integer(), info["stage_no"].integer(),
                           info["max_chapter"].integer(), info["challenge"].integer());
    };
    const auto fight = [&] {
        // The page is read before the sortie and the win, because the win moves stage_no on.
        // stage_no counts from 1 and so serves as the index into mission_data.
        const Record page = ask("reqcode@4900");
        const Record round = ask("reqcode@4310&team_pid@5");
        EXPECT_TRUE(round["code"].is(0)) << round.json();
        const int mission = page["event_info"]["stage_no"].integer();
        EXPECT_EQ(round["roundDatas"]["bossDatas"].size(), 1);
        EXPECT_EQ(round["roundDatas"]["bossDatas"][1]["no"].integer(),
                  page["mission_data"][mission]["boss"][1].integer())
            << "the boss that the stage page shows as current";
        EXPECT_GT(round["roundDatas"]["bossDatas"][1]["status"]["hp"].number(), 0);
        EXPECT_EQ(round["roundDatas"]["name"].text(),
                  fmt::format("{}-{}", page["event_info"]["chapter_no"].integer(), mission));
        EXPECT_TRUE(ask("reqcode@4312&resid@1&team_pid@5&win@1&damage@500&boss_hp@-1")["code"].is(0));
    };
    // The veteran fights the second of stage 2's three bosses, with stage 3 the furthest reached.
    ASSERT_EQ(place(progress()), "2-2 of 3, challenge 1");
    fight();
    EXPECT_EQ(place(progress()), "2-3 of 3, challenge 1");
    fight();
    EXPECT_EQ(place(progress()), "3-1 of 3, challenge 0") << "stage 2 cleared, on to the next";
    // Three wins clear stage 3, starting from its first boss; from 2-2 above, two were enough to
    // clear stage 2.
    for (int boss = 0; boss < 3; ++boss)
        fight();
    EXPECT_EQ(place(progress()), "4-1 of 4, challenge 0") << "clearing the furthest stage opens the next";
    EXPECT_FALSE(ask("reqcode@4903&chapter_no@5")["code"].is(0)) << "stage 5 not yet reached";
    // Three wins clear stage 4 and three more clear stage 5. No stage follows, so the place goes
    // back to boss 1 of 5 instead of moving to 6.
    for (int boss = 0; boss < 6; ++boss)
        fight();
    EXPECT_EQ(place(progress()), "5-1 of 5, challenge 0") << "the last stage starts again from its first boss";
}

TEST_F(BattleServer, AnEventSortieStartsTheStagesChallengeUntilItIsRetired) {
    const auto challenge = [&] { return ask("reqcode@4900")["event_info"]["challenge"].integer(); };
    // The veteran starts with a challenge under way, which must be ended first for the test to see
    // one begin.
    ASSERT_TRUE(ask("reqcode@4902")["code"].is(0));
    ASSERT_EQ(challenge(), 0);
    EXPECT_FALSE(ask("reqcode@4310&team_pid@2")["code"].is(0)) << "no squad 2";
    EXPECT_EQ(challenge(), 0) << "a refused sortie starts nothing";
    ASSERT_TRUE(ask("reqcode@4450&tid@5&team_pid@1,-1,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    ASSERT_TRUE(ask("reqcode@4310&team_pid@5")["code"].is(0));
    EXPECT_EQ(challenge(), 1) << "the stage page then offers the retire, and the squads stay as they set out";
    ASSERT_TRUE(ask("reqcode@4902")["code"].is(0));
    EXPECT_EQ(challenge(), 0);
}

TEST(BattleServerForANewPlayer, WinsGiveTheCommanderExperienceAndALevelFillsTheFuel) {
    // At the tutorial's last guide, which waits for a level that only the rounds bring.
    Game game{{.account = Account::New, .tutorialState = 100, .earlier = true}};
    const auto ask = [&](std::string_view request) { return game.server().ask(game.uid(), request); };
    const auto account = [&] { return game.server().account(game.uid()); };
    const Record wave = ask("reqcode@4302&resid@1&team_pid@1&flag@1&win@1");
    ASSERT_TRUE(wave["code"].is(0)) << wave.json();
    EXPECT_EQ(wave["getExp"].integer(), 20);
    EXPECT_EQ(account()["exp"].integer(), 20);

    ASSERT_TRUE(ask("reqcode@4300&resid@1&team_pid@1&flag@2")["code"].is(0));
    EXPECT_EQ(account()["stacks"]["10003"].integer(), 45);
    // Round 1's boss gives its units' 220 and, at its first clear, 1600 more: level 4 begins at 1248.
    const Record boss = ask("reqcode@4302&resid@1&team_pid@1&flag@2&win@1&clearStar@200");
    ASSERT_TRUE(boss["code"].is(0)) << boss.json();
    // 220 + 1600 = 1820, and with the wave's 20 the account holds 1840, past the 1248 of level 4.
    EXPECT_EQ(boss["getExp"].integer(), 1820);
    EXPECT_EQ(boss["level"].integer(), 4);
    EXPECT_EQ(account()["level"].integer(), 4);
    // The 45 left and level 4's tank of 55.
    EXPECT_EQ(account()["stacks"]["10003"].integer(), 100) << "a level reached fills the fuel up";
    bool fuelTold = false;
    // The fuel may stand anywhere in the list, so the entries are searched for one with 10003 and
    // the new total of 100, not the 55 gained.
    for (const Record& stack : boss["getItemas"].values())
        fuelTold = fuelTold || (stack["no"].is(10003) && stack["num"].is(100));
    EXPECT_TRUE(fuelTold) << boss["getItemas"].json();

    EXPECT_EQ(ask("reqcode@4302&resid@1&team_pid@1&flag@2&win@1&clearStar@100")["getExp"].integer(), 220)
        << "a boss cleared before brings no first clear's bonus";
    EXPECT_EQ(ask("reqcode@4302&resid@2&team_pid@1&flag@2&win@0&clearStar@000")["getExp"].integer(), 0)
        << "a lost fight brings the commander nothing";
}

/// A mission of type 3 asks for that many units standing at the end: the first round asks no more than the units that
/// the tutorial leaves a new player, its first unit and the one of its guided draw.
TEST(BattleServerForANewPlayer, TheFirstRoundsStarMissionsCanBeMetWithTheTutorialsUnits) {
    Game game{{.account = Account::New, .tutorialState = 5, .earlier = true}};
    const auto ask = [&](std::string_view request) { return game.server().ask(game.uid(), request); };
    ASSERT_TRUE(ask("reqcode@4402&flag@1&count@1")["code"].is(0)) << "the guided draw";
    const int units = ask("reqcode@103")["partners"].size();
    ASSERT_EQ(units, 2);
    const Record round = ask("reqcode@4300&resid@1&team_pid@1&flag@1")["roundDatas"];
    // Without mission fields the loop below would find no type 3 and pass without checking a
    // thing.
    ASSERT_TRUE(round["startype_1"].present()) << round.json();
    for (int n = 1; n <= 3; ++n) {
        // Missions of another type set limits that are not numbers of units, such as seconds, and
        // are passed over.
        if (!round[fmt::format("startype_{}", n)].is(3)) continue;
        EXPECT_LE(round[fmt::format("starvalue_{}", n)].integer(), units) << "mission " << n;
    }
}

TEST(BattleServerForANewPlayer, AGuidedFightPromisesWhatItsResultShowsAndTheSaveGrantsIt) {
    // State 12 has a guided fight of its own. Saving state 13 is what leaves it and brings the
    // item; the test reports no result for the fight.
    Game game{{.account = Account::New, .tutorialState = 12, .earlier = true}};
    const auto ask = [&](std::string_view request) { return game.server().ask(game.uid(), request); };
    const auto held = [&] { return game.server().account(game.uid())["stacks"]["62001"].integer(); };
    const Record round = ask("reqcode@4350&team_pid@1&flag@1&tutorialState@12")["roundDatas"];
    for (const char* field : {"exp_boss", "drop_first", "drop"})
        EXPECT_TRUE(round[field].absent()) << field;
    EXPECT_EQ(round["drop_boss"].json(), "[[62001,1]]");
    const int before = held();
    ASSERT_TRUE(ask("reqcode@4005&tutorialState@13")["code"].is(0));
    EXPECT_EQ(held(), before + 1);
    ASSERT_TRUE(ask("reqcode@4005&tutorialState@13")["code"].is(0));
    EXPECT_EQ(held(), before + 1) << "a state left once gives once";
    // The guided fight of state 3 promises no item, so the drop belongs to state 12 and not to
    // guided fights as such.
    EXPECT_TRUE(ask("reqcode@4350&team_pid@1&flag@2&tutorialState@3")["roundDatas"]["drop_boss"].absent());
}

TEST(BattleRequests, ALostReplySentAgainGrantsAndChargesOnce) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    // The event's first squad.
    ASSERT_TRUE(
        game.server().ask(game.uid(), "reqcode@4450&tid@5&team_pid@1,-1,-1,-1,-1,-1&team_leader_pos@1")["code"].is(0));
    // Stage 2 lies below the furthest, so that no first-clear reward of the bosses that the wins move on to tells
    // the three reports apart.
    ASSERT_TRUE(game.server().ask(game.uid(), "reqcode@4903&chapter_no@2")["code"].is(0));
    // The boss start pays fuel and the continue pays gems, while the reports between them grant,
    // so both directions of a change are tried.
    const std::vector<std::pair<int, Items>> requests = {
        {4300, {{"resid", 30}, {"team_pid", 1}, {"flag", 2}}},
        {4302, {{"resid", 30}, {"team_pid", 1}, {"flag", 1}, {"win", 1}}},
        {4302, {{"resid", 29}, {"team_pid", 1}, {"flag", 2}, {"win", 1}, {"clearStar", 222}}},
        {4308, {{"resid", 1}, {"team_pid", 1}, {"win", 1}, {"damage", 500}, {"boss_hp", -1}}},
        {4312, {{"resid", 1}, {"team_pid", 5}, {"win", 1}, {"damage", 500}, {"boss_hp", -1}}},
        {4314, {{"roundNo", 30}}},
    };
    for (const auto& [code, items] : requests) {
        SCOPED_TRACE(fmt::format("request {}, {} items", code, items.size()));
        (void)changeBySending(game, code, items); // so that no first-clear reward tells the next two apart
        // Loses one reply of this code. The request has then been carried out once when the
        // request layer sends it again, and the server has to recognise the repeat.
        game.server().setFault(code, server::Fault::lostReply(1));
        // The order matters: first the run with the lost reply, then a calm one as its measure,
        // both from an account that has had the first-clear rewards.
        const Holdings troubled = changeBySending(game, code, items);
        const Holdings calm = changeBySending(game, code, items);
        // Two changes of nothing would also be equal, so the measure itself must not be empty.
        EXPECT_NE(calm, Holdings{}) << "the request changes nothing to compare";
        EXPECT_EQ(troubled, calm) << "a reply lost on its way back must not count the request twice";
    }
}

} // namespace
} // namespace torva::old::battle
