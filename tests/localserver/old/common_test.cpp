/*
 * Sends requests of earlier-generation accounts to the test server and checks both the replies and
 * what is stored, often beside a live account that must be treated differently. A test makes its
 * account by a login or makeAccount, shapes its document through withPlayer or editAccount, asks
 * by request code, table command or script name, and then reads the result back through held,
 * status or server.account. The steps of a test build on one another: a balance or row left by one
 * request is what the next is measured against. Tests of recovery move the shared clock `now`
 * between requests, so the times they expect are computed from it.
 */
#include "base/strings.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "tests/localserver/server_test.hpp"

#include <httplib.h>

#include <set>

namespace torva::server {
namespace {

using testing::HasSubstr;

// Requests by code name their account in the uid argument, while a script request carries it
// inside its body as "mid@", which is why script takes no account and status writes one into the
// text.
class Earlier : public ServerTest {
protected:
    // A uid of -1 stands for a title that holds no number yet, so the device alone decides which
    // account answers. The earlier login also differs from the live one in its code and in the
    // "os" field.
    Record earlierLogIn(int uid, const std::string& device) {
        return server.ask(uid, "reqcode@2000&oudid@" + device + "&os@1");
    }
    Record liveLogIn(int uid, const std::string& device) { return server.ask(uid, "reqcode@102&oudid@" + device); }
    Record script(std::string_view name, std::string_view body) { return server.askScript(name, body); }
    Record status(int aid) { return script("playerdata_proc.php", fmt::format("t@mainStatus&mid@{}", aid)); }
};

// The device and the generation of the login decide the account, not the number sent. The live
// login comes first so that the earlier one can send a number that exists but belongs to the other
// generation: it must get a number of its own, and find it again with -1.
TEST_F(Earlier, TheTwoAccountsOfADeviceStayApart) {
    const int live = liveLogIn(-1, "PHONE")["uid"].integer();
    // The title of each generation may hold the other's number, since they share the saved file.
    const int aid = earlierLogIn(live, "PHONE")["uid"].integer();
    ASSERT_GT(aid, 0);
    EXPECT_NE(aid, live);
    EXPECT_EQ(earlierLogIn(-1, "PHONE")["uid"].integer(), aid);
    EXPECT_EQ(liveLogIn(aid, "PHONE")["uid"].integer(), live);
    // A second device gets another account even when it sends the number of the first device's.
    EXPECT_NE(earlierLogIn(-1, "OTHER")["uid"].integer(), aid);
    EXPECT_NE(earlierLogIn(aid, "OTHER")["uid"].integer(), aid);

    // 4005 is the earlier tutorial's save for one, the live first-run state for the other.
    server.ask(aid, "reqcode@4005&tutorialState@12");
    // The values 12 and 1 differ so that a save landing in the wrong generation's state would show
    // when both accounts are read back.
    server.ask(live, "reqcode@4005&tutorialState@1");
    EXPECT_EQ(server.ask(aid, "reqcode@103")["tutorialState"].integer(), 12);
    EXPECT_EQ(server.ask(live, "reqcode@103")["tutorialState"].integer(), 1);

    // The crystals are read before the two refused requests and compared after them, so that a
    // refusal which still changed the balance would fail. A script refuses with a "result" of
    // "error", the table service with a "code" of 1.
    const std::int64_t liveCrystals = held(live, item::freeCrystal);
    EXPECT_TRUE(script("playerdata_proc.php", fmt::format("t@mainStatus&mid@{}", live))["result"].is("error"));
    EXPECT_TRUE(server
                    .ask(live, "findCase@save&table@players&key@`id` = " + std::to_string(live) +
                                   "&values@diamond=5&autoTime@false")["code"]
                    .is(1));
    EXPECT_EQ(status(aid)["money"].integer(), held(aid, old::item::coin));
    EXPECT_EQ(held(live, item::freeCrystal), liveCrystals);
}

/// A master that both generations hold ("items" is the town's and the earlier warehouse's) reads for each as its own
/// files write it, an edit of it changes each, and the master request answers a live account the rows of its own
/// generation alone, and an earlier one both, with its own as its files write them, so that its coin keeps its picture.
TEST_F(Earlier, EachGenerationReadsItsOwnFormOfASharedMaster) {
    const int live = liveLogIn(-1, "PHONE")["uid"].integer();
    const int aid = earlierLogIn(live, "PHONE")["uid"].integer();
    // Looks a row up inside a call made as the given account, so that the account's generation
    // picks the form of the master. The outer check fails if the call could not be made, which
    // would otherwise pass for an absent row.
    const auto row = [&](int uid, int no) {
        Record found;
        EXPECT_TRUE(server.withCall(uid, [&](Call& call) { found = call.master("items", no); }));
        return found;
    };
    EXPECT_TRUE(row(aid, 2001).present());
    EXPECT_TRUE(row(live, 2001).absent()) << "an earlier piece is not the town's";
    EXPECT_TRUE(row(live, 10000).present());
    EXPECT_TRUE(row(aid, 10000).absent()) << "a town item is not the earlier warehouse's";
    EXPECT_EQ(row(aid, 10001)["name"].text(), "コイン");
    EXPECT_TRUE(row(live, 10001)["name"].absent()) << "the earlier coin's fields stay the earlier one's";

    // Number 10001 exists in both generations with different fields, so it shows which form was
    // served: the town's has icon 10001 and no name, the earlier one has a name and icon 10000.
    const Record served = server.ask(live, "reqcode@100&table@items")["db"]["items"];
    EXPECT_TRUE(served[10000].present());
    EXPECT_TRUE(served[2001].absent()) << "an earlier piece is no live player's";
    EXPECT_TRUE(served[10001]["name"].absent()) << "nor is the earlier coin's name";
    EXPECT_EQ(served[10001]["icon"].integer(), 10001) << "the town's picture of its number";
    // The request gives an earlier account more than a lookup in its call does: 10000 is served
    // here, though row(aid, 10000) above is absent.
    const Record earlier = server.ask(aid, "reqcode@100&table@items")["db"]["items"];
    EXPECT_TRUE(earlier[2001].present() && earlier[10000].present());
    EXPECT_EQ(earlier[10001]["name"].text(), "コイン");
    EXPECT_EQ(earlier[10001]["icon"].integer(), 10000) << "the coin's picture";

    // The icons were 10001 for the live account and 10000 for the earlier one, so reading 5 for
    // both proves that the one edit reached both forms.
    server.editMaster("items", [](Record& rows) { rows.child("10001").set("icon", 5); });
    EXPECT_EQ(row(aid, 10001)["icon"].integer(), 5);
    EXPECT_EQ(row(live, 10001)["icon"].integer(), 5);
}

// A charge returns a fault when it is refused and nothing when it is paid, so has_value() being
// true means refusal. With 100 coins, the charge of 150 must take nothing at all: had it taken a
// part, the charge of 100 after it would fail too.
TEST_F(Earlier, CoinIsItem10001AndNothingStandsInForIt) {
    const int aid = server.makeAccount({.earlier = true});
    server.withPlayer(aid, [](Player& player) {
        player.document().child("stacks").set(old::item::coin, 100);
        EXPECT_TRUE(player.charge(old::item::coin, 150).has_value());
        EXPECT_FALSE(player.charge(old::item::coin, 100).has_value());
        player.grant(item::commanderExp, 50);
    });
    EXPECT_EQ(held(aid, old::item::gem), status(aid)["gem"].integer());
    EXPECT_EQ(held(aid, old::item::coin), 0);
    // For an earlier account the granted experience item is kept as a stack of 50, and the
    // account's own experience stays at 0. Experience is raised through gainExp instead.
    EXPECT_EQ(held(aid, item::commanderExp), 50);
    EXPECT_EQ(server.account(aid)["exp"].integer(), 0);
}

// In the earlier table a row's "exp" is the total at which its level ends, so level n runs from
// end(n - 1) up to one below end(n). The account starts at 0: a gain of end(1) - 1 leaves it at
// level 1, and one point more makes it level 2 with 0 points into a level that is end(2) - end(1)
// long.
TEST_F(Earlier, ExperienceLevelsByTheEarlierTableWhereEachRowEndsItsLevel) {
    const int fresh = server.makeAccount({.earlier = true});
    const int veteran = server.makeAccount({.veteran = true, .earlier = true});
    server.withPlayer(fresh, [](Player& player) {
        const Record rows = player.call().content().table("user_lvs", Generation::Earlier);
        const auto end = [&](int level) { return rows[level]["exp"].integer64(); };
        EXPECT_EQ(player.gainExp(end(1) - 1).level, 1);
        const LevelGain second = player.gainExp(1);
        EXPECT_EQ(second.level, 2);
        EXPECT_EQ(second.gainedLevels, 1);
        EXPECT_EQ(player.nowExp(), 0);
        EXPECT_EQ(player.nextExp(), end(2) - end(1));
        // A gain far beyond the table stops at the last row's level, and the total is held at the
        // end of the row before it, which is where the last level begins. The surplus is dropped.
        const LevelGain top = player.gainExp(1'000'000'000);
        EXPECT_EQ(top.level, rows.size());
        EXPECT_EQ(top.exp, end(rows.size() - 1));
    });
    server.withPlayer(veteran, [](Player& player) {
        const Record rows = player.call().content().table("user_lvs", Generation::Earlier);
        const auto end = [&](int level) { return rows[level]["exp"].integer64(); };
        // The veteran's sample stands within its level, as the earlier home's gauge shows it.
        ASSERT_EQ(player.level(), 40);
        EXPECT_GE(player.nowExp(), 0);
        EXPECT_LT(player.nowExp(), player.nextExp());
        EXPECT_EQ(player.nextExp(), end(40) - end(39));
        // The points missing to the end of level 40 are taken from the stored total. One fewer
        // than that stays at 40, and the single point after it crosses, since the gains add up in
        // the same document.
        const std::int64_t left = end(40) - player.document()["exp"].integer64();
        EXPECT_EQ(player.gainExp(left - 1).level, 40);
        EXPECT_EQ(player.gainExp(1).gainedLevels, 1);
    });
    const int live = server.makeAccount();
    // The live table reads the other way round: a row's "exp" is the total at which its level
    // begins. One point below row 3's total is therefore still level 2, and the next point makes
    // it 3. Reading this table by the earlier rule would be off by one level.
    server.withPlayer(live, [](Player& player) {
        const Record rows = player.call().content().table("user_lv_master");
        EXPECT_EQ(player.gainExp(rows[3]["exp"].integer64() - player.document()["exp"].integer64() - 1).level, 2);
        EXPECT_EQ(player.gainExp(1).level, 3);
    });
}

/// Each home's check of what waits behind its buttons answers its own marks: the live menu's are no earlier mark.
TEST_F(Earlier, EachGenerationsBadgeCheckAnswersOnlyItsOwnMarks) {
    // Beside the envelope.
    const auto keysOf = [](const Record& reply) {
        std::set<std::string> keys;
        for (const auto& [key, value] : reply.entries())
            if (!key.starts_with("__") && key != "code") keys.insert(key);
        return keys;
    };
    const int aid = server.makeAccount({.veteran = true, .earlier = true});
    // The matcher fails on a missing key and on an additional one, so a mark of the other
    // generation in the reply is caught as well as a lost one. The spelling differs too:
    // "presentCheck" here, "present_check" in the live reply.
    EXPECT_THAT(keysOf(server.ask(aid, "reqcode@5001&")),
                testing::UnorderedElementsAre("presentCheck", "dailyCheck", "starCheck", "eventCheck",
                                              "delegationCheck", "applyCheck", "unionMessageCheck", "unionMissionCheck",
                                              "baseCheck"));
    const int live = server.makeAccount({.veteran = true});
    EXPECT_THAT(
        keysOf(server.ask(live, "reqcode@301")),
        testing::UnorderedElementsAre("present_check", "mission_check", "raid_start", "apply_check", "town_check"));
}

/// A code that only the earlier features answer serves an earlier account and refuses a live one.
TEST_F(Earlier, TheEarlierFeaturesCodesServeEarlierAccountsAlone) {
    const int aid = server.makeAccount({.veteran = true, .earlier = true});
    const int live = server.makeAccount({.veteran = true});
    // The home's data, the chat, the base, the units, the warehouse, the gacha and the union: one from each table.
    for (const char* request : {"reqcode@5000", "reqcode@4700", "reqcode@4061", "reqcode@4016", "reqcode@4006",
                                "reqcode@4400", "reqcode@4651"}) {
        // Names the request in a failure, as the two checks below are the same for the whole list.
        SCOPED_TRACE(request);
        EXPECT_FALSE(server.ask(aid, request)["error_data"]["error_code"].present());
        EXPECT_TRUE(server.ask(live, request)["error_data"]["error_code"].present());
    }
}

// The account is put two points below the end of level 1 and the reward brings 5, so the total
// must become end + 3: the points beyond the border are kept, and the level rises to 2 in the
// reply and in the stored account alike.
TEST_F(Earlier, TheIdleRewardsExperienceRaisesTheLevelItCrosses) {
    const int aid = server.makeAccount({.earlier = true});
    std::int64_t end = 0;
    server.withPlayer(aid, [&](Player& player) {
        end = player.call().content().table("user_lvs", Generation::Earlier)[1]["exp"].integer64();
        // Written straight into the document, without gainExp, so that no level is gained before
        // the reward is taken.
        player.document().set("exp", end - 2);
    });
    const Record reply = server.ask(aid, "reqcode@3100&roundNo@1&min@5");
    // The totals below count on exactly 5 points, so the test stops here if the reward is of
    // another size.
    ASSERT_EQ(reply["getExp"].integer(), 5);
    EXPECT_EQ(reply["level"].integer(), 2);
    EXPECT_EQ(server.account(aid)["level"].integer(), 2);
    EXPECT_EQ(server.account(aid)["exp"].integer64(), end + 3);
}

TEST_F(Earlier, TheFuelTankGrowsWithTheCommandersLevelAndALevelFillsIt) {
    const int aid = server.makeAccount({.earlier = true});
    Record levels;
    std::int64_t end = 0;
    server.withPlayer(aid, [&](Player& player) {
        levels = player.call().content().table("user_lvs", Generation::Earlier);
        end = levels[1]["exp"].integer64();
        player.document().set("exp", end - 2);
    });
    // If both levels had the same maximum, the checks below could not tell which row the server
    // reads.
    ASSERT_GT(levels[2]["stamina"].integer(), levels[1]["stamina"].integer());
    EXPECT_EQ(status(aid)["staminaMax"].integer(), levels[1]["stamina"].integer());

    // Taken before the reward, as the new level's stamina is added to what the account holds and
    // the sum is not cut to the maximum.
    const std::int64_t before = held(aid, old::item::stamina);
    ASSERT_EQ(server.ask(aid, "reqcode@3100&roundNo@1&min@5")["level"].integer(), 2);
    const Record risen = status(aid);
    EXPECT_EQ(risen["staminaMax"].integer(), levels[2]["stamina"].integer());
    EXPECT_EQ(risen["stamina"].integer64(), before + levels[2]["stamina"].integer64())
        << "the new level fills the tank by its own size, above the maximum";

    // Time brings a tank below the maximum back up to the level's, not to the first level's.
    server.editAccount(aid, [&](Record& document) {
        // The level is written without the experience that belongs to it: the maximum follows the
        // stored level.
        document.set("level", 40);
        document.child("stacks").set(old::item::stamina, 0);
        // A thousand intervals of 360 seconds would bring back 1000 from an empty tank. The tank
        // is expected to stop at level 40's maximum, which shows both the cap and the row it comes
        // from.
        document.set("stamina_time", now.load() - 1000 * 360);
    });
    const Record refilled = status(aid);
    EXPECT_EQ(refilled["staminaMax"].integer(), levels[40]["stamina"].integer());
    EXPECT_EQ(refilled["stamina"].integer(), levels[40]["stamina"].integer());
}

TEST_F(Earlier, StaminaComesBackByTheEarlierInterval) {
    const int aid = server.makeAccount({.earlier = true});
    server.editAccount(aid, [&](Record& document) {
        // A known amount well below the maximum of 50, with the interval starting at this moment,
        // makes the recovery below exact.
        document.child("stacks").set(old::item::stamina, 10);
        document.set("stamina_time", now.load());
    });
    // A copy of the clock, since `now` moves on below while the expected times are counted from
    // here.
    const Timestamp start = now;
    const Record first = status(aid);
    EXPECT_EQ(first["staminaRecovTime"].integer(), 360);
    EXPECT_EQ(first["staminaMax"].integer(), 50);
    EXPECT_EQ(first["staminaTime"].integer64(), start);

    // 820 seconds hold two whole intervals of 360, so 10 becomes 12. The remaining 100 seconds are
    // not lost: the reply's time moves to start + 720 rather than to the present, and the next
    // point is counted from there.
    now += 2 * 360 + 100;
    const Record recovered = script("playerdata_proc.php", fmt::format("t@stamina&mid@{}&tm@{}", aid, now.load()));
    EXPECT_TRUE(recovered["result"].is("OK"));
    EXPECT_TRUE(recovered["status"].is("recover"));
    EXPECT_EQ(recovered["stamina"].integer(), 12);
    EXPECT_EQ(recovered["staminaTime"].integer64(), start + 2 * 360);
    // Asked again at the same moment, just 100 seconds of the running interval have passed, so
    // there is nothing to recover and the status turns from "recover" to "wait".
    EXPECT_TRUE(script("playerdata_proc.php", fmt::format("t@stamina&mid@{}", aid))["status"].is("wait"));
}

TEST_F(Earlier, StoryOnlyRisesAndFlagsKeepTheirBrackets) {
    const int aid = server.makeAccount({.tutorialState = 0, .earlier = true});
    const auto save = [&](std::string_view body) {
        return script("tutorial.php", fmt::format("{}&mid@{}", body, aid));
    };
    // The reply carries the story as stored, not as sent: after 1200, a save of 1000 succeeds but
    // answers 1200. A request without a story is an error rather than a save of 0.
    EXPECT_EQ(save("t@storySave&story@1200")["story"].integer(), 1200);
    EXPECT_EQ(save("t@storySave&story@1000")["story"].integer(), 1200);
    EXPECT_TRUE(save("t@storySave")["result"].is("error"));
    // Flags are kept as one text with each name in its own brackets, in the order they were first
    // saved. Saving weaponMix a second time adds nothing and does not move it.
    EXPECT_EQ(save("t@flagsSave&flags@weaponMix")["flags"].text(), "[weaponMix]");
    EXPECT_EQ(save("t@flagsSave&flags@weaponSlotSet")["flags"].text(), "[weaponMix][weaponSlotSet]");
    EXPECT_EQ(save("t@flagsSave&flags@weaponMix")["flags"].text(), "[weaponMix][weaponSlotSet]");
    // The brackets are what separates the names, so a name that contains one would blur where a
    // flag ends, and an empty one would store a bare pair. The status read afterwards shows that
    // the refused names left no trace.
    for (const char* name : {"", "a]b", "[x"})
        EXPECT_TRUE(save(fmt::format("t@flagsSave&flags@{}", name))["result"].is("error")) << name;
    const Record reply = status(aid);
    EXPECT_EQ(reply["story"].integer(), 1200);
    EXPECT_EQ(reply["flags"].text(), "[weaponMix][weaponSlotSet]");
}

TEST_F(Earlier, TheUserRecordCarriesPartnersAvatarsAndRoundsByPid) {
    const int aid = server.makeAccount({.veteran = true, .earlier = true});
    // Grants the stack that the two checks of the bag look for, before the record is asked for.
    server.withPlayer(aid, [](Player& player) { player.grant(30002, 3); });
    const Record user = server.ask(aid, "reqcode@103");
    EXPECT_TRUE(user["generation"].is("earlier"));
    EXPECT_EQ(user["tutorialState"].integer(), 1000);
    // Lists in a Record count from 1, so [1] is the first unit. The size is asserted before an
    // element is read.
    ASSERT_GE(user["partners"].size(), 8);
    EXPECT_TRUE(user["partners"][1]["pid"].present() && user["partners"][1]["no"].is(16));
    // The secretary is named by its unit number: the first unit owned.
    EXPECT_EQ(user["favorite_pid"], user["partners"][1]["no"]);
    EXPECT_TRUE(user["avatars"][1]["pid"].present());
    EXPECT_EQ(user["round"]["cur_normal_round"].integer(), 30);
    // Searches a list of stacks by their number. The same search runs over both parts of the bag:
    // the book has to be in "items" and must not be repeated in "gem".
    const auto holdsBook = [](const Record& stacks) {
        for (const Record& stack : stacks.values())
            if (stack["no"].is(30002)) return true;
        return false;
    };
    EXPECT_TRUE(holdsBook(user["bag"]["items"]));
    EXPECT_FALSE(holdsBook(user["bag"]["gem"]));
}

// A save with an empty id inserts a row, and one with an id changes a row. Successful commands
// answer a bare word such as INSERT, and refusals a record whose "code" is 1, which is why the
// checks read text() for one and is(1) for the other.
TEST_F(Earlier, TheOlderTableServiceWritesOnlyWhatIsTheSendersOwn) {
    const int aid = server.makeAccount({.earlier = true});
    const int other = server.makeAccount({.earlier = true});
    const auto ask = [&](const std::string& request) { return server.ask(aid, request); };
    EXPECT_EQ(ask("getTime").text(), std::to_string(now.load()));

    // The letter names 1 as its writer, but the row read by the receiver has the sender's own
    // number: the server sets the writer and ignores the one sent.
    EXPECT_EQ(ask("findCase@save&table@mails&key@`id` = ''&values@mid=" + std::to_string(other) +
                  ";writer=1;data=hi;open=0;created=5&autoTime@false")
                  .text(),
              "INSERT");
    // The query names no receiver, yet it returns the one letter addressed to the account that
    // asks. The same query by the sender finds none and answers MISS.
    const Record inbox = server.ask(other, "findCase@sql&table@mails&fields@writer,data&key@`open` = 0&limit@5");
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(inbox[1]["writer"].integer(), aid);
    EXPECT_EQ(ask("findCase@sql&table@mails&key@`open` = 0").text(), "MISS");

    const std::string own = "&key@`id` = " + std::to_string(aid);
    // Requests that must be refused: another account's row, a balance that no receipt backs, a
    // field that may not be saved, a letter that already exists, a key with more than the one
    // comparison, another table, and a field that may not be read.
    for (const std::string& refused : std::vector<std::string>{
             "findCase@save&table@players&key@`id` = " + std::to_string(other) + "&values@diamond=1",
             "findCase@save&table@players" + own + "&values@diamond=5",
             "findCase@save&table@players" + own + "&values@name=x",
             "findCase@save&table@mails&key@`id` = 3&values@data=x",
             "findCase@save&table@mails&key@`id` = '' OR 1=1&values@data=x",
             "findCase@save&table@accounts&key@`id` = ''&values@data=x",
             "findCase@sql&table@players&fields@password" + own})
        EXPECT_TRUE(ask(refused)["code"].is(1)) << refused;

    // The uid of -1 is a title that has not logged in. It may load the application's settings,
    // which hold the addresses of its pages, but a player's row answers NoData.
    const Record appMasters = server.ask(-1, "type@first&findCase@load&table@appMasters&key@`id` = 1&limit@1");
    EXPECT_EQ(appMasters["id"].integer(), 1);
    EXPECT_THAT(appMasters["supurl"].text(), testing::EndsWith("pages/old/support.html"));
    EXPECT_THAT(appMasters["creditURL"].text(), testing::EndsWith("pages/old/credits.html"));
    EXPECT_EQ(server.ask(-1, "type@first&findCase@load&table@players&key@`id` = 1").text(), "NoData");
}

// A credit takes two requests: the receipt is uploaded and waits, and then a save of the player's
// balance credits it. An upload answers INSERT while the receipt waits and DONE once it is
// credited.
TEST_F(Earlier, TheGemSaleCreditsWhatAReceiptProvesOnce) {
    const int aid = server.makeAccount({.earlier = true});
    const int other = server.makeAccount({.earlier = true});
    const auto ask = [&](const std::string& request) { return server.ask(aid, request); };
    // The amount is far above any product's, so that a server which believed the balance sent
    // would show it at once.
    const std::string raise =
        "findCase@save&table@players&key@`id` = " + std::to_string(aid) + "&values@diamond=9999999&autoTime@false";
    const auto gems = [&] { return held(aid, old::item::gem); };
    const auto vipPoints = [&] {
        return server.askScript("gemshop.php", fmt::format("t@check&mid@{}", aid))["vipPoint"].integer64();
    };
    const std::int64_t before = gems();

    // Rows of the sender's own making prove nothing, and a written balance is no credit.
    for (const std::string& made :
         {std::string("findCase@save&table@products&key@`id` = ''&values@pid=o1;inappid=1;"
                      "case=1;state=10"),
          replaceAll(gemReceipt("o1"), "gem100%22", "gem1000%22"), gemReceipt("o1", "torva.old.unknown"),
          replaceAll(gemReceipt("o1"), "pid=o1", "pid=o9")})
        EXPECT_TRUE(ask(made)["code"].is(1)) << made;
    // Had one of the rows above been stored as a waiting receipt, this save would find it and
    // answer UPDATE.
    EXPECT_TRUE(ask(raise)["code"].is(1)) << "nothing to credit";
    // The client may write such a log, and the row is accepted, but neither the gems nor the VIP
    // points follow from it.
    EXPECT_EQ(ask("findCase@save&table@logs&key@`id` = ''&values@qty=15000;after=15000;case=1;created=5").text(),
              "INSERT");
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(vipPoints(), 0) << "a log of the client's is no purchase";

    // A receipt credits its product's gems, whatever balance the client names, once.
    EXPECT_EQ(ask(gemReceipt("o1")).text(), "INSERT");
    EXPECT_EQ(ask(gemReceipt("o1")).text(), "INSERT") << "stored once, still waiting";
    // The balance named is 9999999, the gain is the 100 gems of the product in the receipt, and
    // the VIP points rise by the same 100.
    EXPECT_EQ(ask(raise).text(), "UPDATE");
    EXPECT_EQ(gems(), before + 100);
    EXPECT_EQ(vipPoints(), 100);
    EXPECT_EQ(ask(gemReceipt("o1")).text(), "DONE");
    // The receipt has been used, so the same save is refused again as it was before the upload.
    EXPECT_TRUE(ask(raise)["code"].is(1));
    EXPECT_TRUE(server.ask(other, gemReceipt("o1"))["code"].is(1)) << "another account's receipt";
    // The repeated uploads of o1 left one row, not one for each.
    EXPECT_EQ(ask("findCase@sql&table@products&fields@pid&key@`pid` = 'o1'").size(), 1);

    // The credit goes to the receipt uploaded last: one that credits nothing does not take a later one's.
    EXPECT_EQ(ask(gemReceipt("o2", "torva.old.gem10")).text(), "INSERT");
    EXPECT_EQ(ask(gemReceipt("o3")).text(), "INSERT");
    EXPECT_EQ(ask(raise).text(), "UPDATE");
    EXPECT_EQ(ask(gemReceipt("o3")).text(), "DONE");
    EXPECT_EQ(ask(gemReceipt("o2", "torva.old.gem10")).text(), "INSERT");
    EXPECT_EQ(ask(raise).text(), "UPDATE");
    EXPECT_EQ(gems(), before + 210);
    // The balance read through the table service is the same one that held reports.
    EXPECT_EQ(
        ask("findCase@sql&table@players&fields@id,diamond&key@`id` = " + std::to_string(aid) + "&limit@1")[1]["diamond"]
            .integer64(),
        before + 210);
}

/// However many rows other accounts keep, the table service reads an account's own by an index, at the cost of a few
/// documents.
TEST_F(Earlier, TheTableServiceReadsTheRowsOfTheSenderAloneByAnIndex) {
    const int aid = server.makeAccount({.earlier = true});
    const int busy = server.makeAccount({.earlier = true});
    const int stranger = server.makeAccount({.earlier = true});
    // A hundred rows in each of three tables, against a bound of 10 documents for a request: a
    // read that walked through the others' rows would go far beyond it.
    constexpr int othersRows = 100;
    for (int i = 0; i < othersRows; ++i) {
        (void)server.ask(busy,
                         fmt::format("findCase@save&table@mails&key@`id` = ''&values@mid={};data=x;open=0", stranger));
        (void)server.ask(busy, "findCase@save&table@logs&key@`id` = ''&values@qty=1;after=1;case=1");
        (void)server.ask(busy, fmt::format("findCase@save&table@products&key@`id` = ''&values@pid=p{};case=0", i));
    }
    // A receipt of another account, so that the query for 'b1' below names a row that exists but
    // is not the sender's. It is uploaded and left uncredited.
    ASSERT_EQ(server.ask(busy, gemReceipt("b1")).text(), "INSERT");
    // The store's counter keeps rising, so a cost is the difference between two readings of it,
    // taken before and after the request.
    const auto documentsRead = [&] {
        std::int64_t read = 0;
        EXPECT_TRUE(server.withCall(aid, [&](Call& call) { read = call.store().documentsRead(); }));
        return read;
    };
    const std::string own = std::to_string(aid);
    const auto costOf = [&](const std::function<void()>& read) {
        const std::int64_t before = documentsRead();
        read();
        return documentsRead() - before;
    };
    // The order matters for the last two: the receipt a1 has to be uploaded before the save of the
    // balance, which then has something to credit. The cost of a real credit is measured that way,
    // not that of a refusal.
    for (const std::string& request :
         {std::string("findCase@sql&table@mails&key@`open` = 0"), std::string("findCase@sql&table@logs&key@`case` = 1"),
          std::string("findCase@sql&table@products&key@`pid` = 'b1'"), gemReceipt("a1"),
          "findCase@save&table@players&key@`id` = " + own + "&values@diamond=1"})
        EXPECT_LT(costOf([&] { (void)server.ask(aid, request); }), 10) << request;
    EXPECT_LT(costOf([&] { (void)server.askScript("gemshop.php", "t@check&mid@" + own); }), 10) << "VIP points";
    // Both accounts started alike and the other one's receipt was never credited, so the
    // difference is the 100 gems of a1.
    EXPECT_EQ(held(aid, old::item::gem) - held(busy, old::item::gem), 100) << "the receipt was credited";
}

TEST_F(Earlier, ScriptsAnswerOverHttpWithTheirOwnFaults) {
    const int aid = server.makeAccount({.device = "device-1", .earlier = true});
    // The base address ends in a character that has to go, since the client takes scheme, host and
    // port and each request brings its own path with a leading slash.
    httplib::Client client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
    // The body is percent-encoded: %40 is "@" and %26 is "&", so it decodes to "t@mainStatus&mid@"
    // and the account number. An "&" left as it is would split the form into two fields.
    const std::string form = fmt::format("t%40mainStatus%26mid%40{}", aid);
    // The account was made for device-1, so the same request is refused under another device's
    // header and answered once the header is changed.
    client.set_default_headers({{"X-Device", "device-2"}});
    const auto stranger = client.Post("/playerdata_proc.php", form, "application/x-www-form-urlencoded");
    // A result without a response converts to false, and its body may not be read then. The check
    // has to stop the test, not just note the failure.
    ASSERT_TRUE(stranger);
    EXPECT_TRUE(Record::parse(stranger->body)["result"].is("error")) << "an account serves its own device alone";
    client.set_default_headers({{"X-Device", "device-1"}});
    const auto reply = client.Post("/playerdata_proc.php", form, "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(Record::parse(reply->body)["result"].is("OK"));
    EXPECT_TRUE(Record::parse(client.Post("/nowhere.php", form, "text/plain")->body)["result"].is("error"));
    // The unknown script is the one entry: the request refused for its device was to a known
    // script and is not listed.
    EXPECT_THAT(server.unknownRequests(), testing::ElementsAre(HasSubstr("nowhere.php")));

    // The fault applies to the mainStatus action and is spent after one request. The client sees
    // it as a result without a response, unlike the status 500 below, which does arrive as a
    // response.
    server.setScriptFault("playerdata_proc.php", {.dropsConnection = true, .times = 1}, "mainStatus");
    EXPECT_FALSE(client.Post("/playerdata_proc.php", form, "text/plain"));
    server.setScriptFault("playerdata_proc.php", {.status = 500});
    EXPECT_EQ(client.Post("/playerdata_proc.php", form, "text/plain")->status, 500);
}

} // namespace
} // namespace torva::server
