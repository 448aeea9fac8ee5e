/*
 * Tests missions, hand-ins, presents, idle pay and the transfer of an account to another device.
 * Requests go to a local server as strings, while play is imitated by announcing events or
 * granting items to the player directly. Periods, waits and daily limits are crossed by moving the
 * clock, so each test is a sequence whose later checks rest on the earlier ones. The transfer
 * guess tests build their own server and clock, since one of them restarts the server and the
 * other turns the clock back.
 */
#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

class Menu : public ServerTest {
protected:
    Record ask(const std::string& request) { return server.ask(uid, "reqcode@" + request); }
    bool granted(const std::string& request) { return ask(request)["code"].is(0); }
    void announce(const Event& event) {
        server.withPlayer(uid, [&](Player& player) { player.announce(event); });
    }
    // The records are copied out of the callback; the callers read the new piece's number from the
    // first one, `[1]["eid"]`.
    Record give(int no, int count = 1) {
        Record records;
        server.withPlayer(uid, [&](Player& player) { records = player.grant(no, count); });
        return records;
    }

    // The device name matters to the transfer tests, which check what "OLD" still opens and add a
    // second account with the same device.
    const int uid = server.makeAccount({.device = "OLD"});
};

TEST_F(Menu, MissionsAdvanceWithPlayPayOnceAndStartAnewWithTheirPeriod) {
    announce({EventKind::StageCleared, 101, 2});
    // Two clears are not enough; the single clear of stage 102 makes three, and the claim then
    // succeeds.
    EXPECT_FALSE(granted("1507&no@2"));
    announce({EventKind::StageCleared, 102});
    const auto before = held(uid, 10030);
    EXPECT_TRUE(granted("1507&no@2"));
    EXPECT_FALSE(granted("1507&no@2"));
    // Checked after the second claim too, so a double payment would show as 6.
    EXPECT_EQ(held(uid, 10030), before + 3);
    EXPECT_FALSE(granted("1508&no@1")) << "the first bonus step takes two missions";

    now += secondsPerDay; // A Thursday.
    EXPECT_EQ(ask("1501")["daily_mission_info"][2][3].integer(), 0);
    EXPECT_EQ(ask("1511")["weekly_mission_info"][2][3].integer(), 3);
    // Thursday plus four days is Monday: the weekly count, which outlived the change of day, is
    // now back at 0.
    now += 4 * secondsPerDay;
    EXPECT_EQ(ask("1511")["weekly_mission_info"][2][3].integer(), 0);
}

TEST_F(Menu, ASeriesIsClaimedInOrderAndALoginCountsOnceADay) {
    announce({EventKind::StageCleared, 101, 10});
    // Ten clears are enough for both steps, as the claims below show, so this refusal is about the
    // order.
    EXPECT_FALSE(granted("1506&no@2"));
    EXPECT_TRUE(granted("1506&no@1"));
    EXPECT_TRUE(granted("1506&no@2"));

    announce({EventKind::LoggedIn});
    announce({EventKind::LoggedIn});
    EXPECT_EQ(ask("1511")["weekly_mission_info"][1][3].integer(), 1);
}

TEST_F(Menu, AHandInTakesExactlyWhatTheRequestNeeds) {
    const int gun = give(70001)[1]["eid"].integer();
    const int howitzer = give(70002)[1]["eid"].integer();
    const int spare = give(70002)[1]["eid"].integer();
    const auto handIn = [&](const std::vector<int>& eids) {
        return ask(fmt::format("1510&rewardKey@102&equips@{}&dinners@", fmt::join(eids, ",")));
    };
    // One piece missing, one piece named twice, and one piece too many. None of these may use up a
    // piece, since the gun and the howitzer are handed in next.
    for (const auto& wrong : {std::vector{gun}, {gun, gun}, {gun, howitzer, spare}})
        EXPECT_FALSE(handIn(wrong)["code"].is(0));
    EXPECT_EQ(handIn({gun, howitzer})["use_equip"], Record::list({gun, howitzer}));
    EXPECT_EQ(errorOf(handIn({spare})), "この依頼は終了しています");
}

TEST_F(Menu, ADeclinedRequestIsReplacedTheNextDay) {
    EXPECT_TRUE(granted("1505&rewardKey@2"));
    EXPECT_TRUE(ask("1500")["flag"][2].is(1));
    now += secondsPerDay;
    EXPECT_TRUE(ask("1500")["flag"][2].is(0));
}

TEST_F(Menu, AGiftWithoutRoomStaysInTheBox) {
    // With room for one piece, a gift of two cannot fit whole.
    server.editAccount(uid, [](Record& account) { account.set("equip_max", 1); });
    server.withPlayer(uid, [](Player& player) { sendPresent(player, {{70001, 2}, "二門"}); });
    EXPECT_TRUE(granted("2002"));
    EXPECT_EQ(ask("2004")["present_count"].integer(), 1);
    EXPECT_FALSE(granted("2002"));
}

TEST_F(Menu, IdleMinutesArePaidOnce) {
    // The claimed minutes are cut to 720, which at 12 coins a minute pays 8640.
    EXPECT_EQ(ask("3100&min@99999")["getCoin"].integer(), 720 * 12);
    EXPECT_FALSE(granted("3100&min@60"));
    now += 5 * secondsPerMinute;
    // The clock decides, not the claim: 60 minutes are asked for, 5 have passed since the last
    // payment, so 60 coins come.
    EXPECT_EQ(ask("3100&min@60")["getCoin"].integer(), 5 * 12);
}

TEST_F(Menu, ATransferCodeServesOnceAndADeviceOnceADay) {
    // Sets the password before reading the code. It is called anew for the second transfer,
    // because a successful one clears both.
    const auto arm = [&] {
        EXPECT_TRUE(granted("107&type@setpass&pass@Secret42"));
        return ask("107&type@check")["inheritingCode"].text();
    };
    // Asks as uid -1, without an account, as a new device would; success means that the reply
    // names the account of the fixture.
    const auto redeem = [&](const std::string& code, const char* device) {
        return server.ask(-1, fmt::format("reqcode@108&code@{}&pass@Secret42&oudid@{}", code, device))["newUid"].is(
            uid);
    };
    const int other = server.makeAccount({.device = "ELSEWHERE"});
    const std::string untouched = server.account(other)["features"].json();
    EXPECT_FALSE(redeem(ask("107&type@check")["inheritingCode"].text(), "NEW")) << "no password is set yet";
    const std::string code = arm();
    EXPECT_THAT(server.account(uid).json(), testing::Not(testing::HasSubstr("Secret42")));
    EXPECT_TRUE(ask("107&type@check")["inheritingPass"].absent());
    EXPECT_FALSE(server.ask(-1, "reqcode@108&pass@Secret43&oudid@NEW&code@" + code)["newUid"].present());
    EXPECT_TRUE(redeem(code, "NEW"));
    // The code is spent, so even a device that has not yet taken an account gets nothing.
    EXPECT_FALSE(redeem(code, "THIRD"));
    EXPECT_FALSE(ask("102&oudid@OLD")["uid"].is(uid));

    const std::string next = arm();
    // Refused because "NEW" took an account today. The refusal does not spend the code: the same
    // one works the next day.
    EXPECT_FALSE(redeem(next, "NEW"));
    now += secondsPerDay;
    EXPECT_TRUE(redeem(next, "NEW"));
    EXPECT_EQ(server.account(other)["features"].json(), untouched)
        << "the search for a code's holder changes no account";
}

TEST_F(Menu, ATransferCodeLeavesTheOtherAccountsAsTheyWere) {
    const int other = server.makeAccount({.device = "OTHER"});
    // Shares the device "OLD" with the account of the fixture, so a change that went by device
    // would show here.
    const int earlier = server.makeAccount({.device = "OLD", .earlier = true});
    const Record before = server.account(other);
    const Record earlierBefore = server.account(earlier);
    EXPECT_FALSE(ask("107&type@check")["inheritingCode"].text().empty());
    EXPECT_TRUE(granted("107&type@refresh"));
    EXPECT_EQ(server.account(other).json(), before.json());
    EXPECT_EQ(server.account(earlier).json(), earlierBefore.json());
}

/// After five wrong passwords in a row a code takes none for a quarter of an hour, the right one included, and says
/// for how long. The count outlives a restart of the server, and a new code is open to guesses at once.
TEST(TransferGuesses, FiveWrongPasswordsCloseTheCodeForAQuarterOfAnHour) {
    const disk::ScratchFolder folder;
    std::atomic<Timestamp> now = toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12});
    // The clock is held by reference, so `now` must outlive the server; it is declared before it
    // and thus destroyed after it.
    const ServerOptions options{.dataFolder = folder.path(), .clock = [&] { return now.load(); }};
    std::optional<LocalServer> server(std::in_place, options);
    const int uid = server->makeAccount({.device = "OLD"});
    server->ask(uid, "reqcode@107&type@setpass&pass@Secret42");
    const auto codeOf = [&] { return server->ask(uid, "reqcode@107&type@check")["inheritingCode"].text(); };
    const auto redeem = [&](const std::string& code, std::string_view password) {
        return server->ask(-1, fmt::format("reqcode@108&code@{}&pass@{}&oudid@NEW", code, password));
    };
    const auto errorOf = [](const Record& reply) { return reply["__bastion"]["error_data"]["error_msg"].text(); };
    const auto closedFor = [](int minutes) {
        return fmt::format("パスワードを続けて間違えたため\nこの引き継ぎコードはあと{}分使えません", minutes);
    };

    const std::string code = codeOf();
    for (int miss = 1; miss < 5; ++miss)
        EXPECT_EQ(errorOf(redeem(code, "wrong")), "引き継ぎコードまたはパスワードが違います") << miss;
    EXPECT_EQ(errorOf(redeem(code, "wrong")), closedFor(15));
    // Destroys the old server before it builds the new one on the same folder, so what is known
    // afterwards was read from disk.
    server.emplace(options);
    EXPECT_EQ(errorOf(redeem(code, "Secret42")), closedFor(15));
    // 59 seconds are left, and the message rounds them up to 1 minute.
    now += 14 * secondsPerMinute + 1;
    EXPECT_EQ(errorOf(redeem(code, "Secret42")), closedFor(1));
    now += secondsPerMinute;
    // The count starts from zero after the wait: four misses get the plain answer again, and the
    // fifth closes the code.
    for (int miss = 1; miss < 5; ++miss)
        EXPECT_EQ(errorOf(redeem(code, "wrong")), "引き継ぎコードまたはパスワードが違います") << "open again";
    EXPECT_EQ(errorOf(redeem(code, "wrong")), closedFor(15));

    // The password survives a refresh; just the code and its misses are replaced.
    server->ask(uid, "reqcode@107&type@refresh");
    EXPECT_TRUE(redeem(codeOf(), "Secret42")["newUid"].is(uid)) << "a new code takes guesses at once";
    EXPECT_EQ(server->account(uid)["features"]["transfer"].json(), "{}") << "nothing of the code is left";
}

TEST(TransferGuesses, ACodeClosedWhileTheClockStoodAheadOpensAQuarterOfAnHourAfterItIsPutRight) {
    const Timestamp right = toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12});
    std::atomic<Timestamp> now = right + 365 * secondsPerDay;
    LocalServer server({.clock = [&] { return now.load(); }});
    const int uid = server.makeAccount({.device = "OLD"});
    server.ask(uid, "reqcode@107&type@setpass&pass@Secret42");
    const std::string code = server.ask(uid, "reqcode@107&type@check")["inheritingCode"].text();
    const auto redeem = [&](std::string_view password) {
        return server.ask(-1, fmt::format("reqcode@108&code@{}&pass@{}&oudid@NEW", code, password));
    };
    for (int miss = 1; miss <= 5; ++miss)
        redeem("wrong");
    // An end time stored by the old clock now lies a year ahead, yet the wait must be 15 minutes
    // from here.
    now = right;
    EXPECT_EQ(redeem("Secret42")["__bastion"]["error_data"]["error_msg"].text(),
              "パスワードを続けて間違えたため\nこの引き継ぎコードはあと15分使えません");
    // Shows that the wait runs down: a wait merely cut to 15 minutes at each request would still
    // say 15.
    now += 10 * secondsPerMinute;
    EXPECT_THAT(redeem("Secret42")["__bastion"]["error_data"]["error_msg"].text(), testing::HasSubstr("あと5分"));
    now += 5 * secondsPerMinute;
    EXPECT_TRUE(redeem("Secret42")["newUid"].is(uid));
}

TEST_F(Menu, ATransferPasswordHasSixToSixteenLettersAndDigits) {
    struct Case {
        const char* password;
        const char* refusal; ///< Empty when it is taken.
    };
    constexpr const char* lettersAndDigits = "パスワードは16文字までの半角英数字で入力してください";
    constexpr const char* tooShort = "パスワードは6文字以上で入力してください";
    // The lengths stand on both sides of each limit: 5 and 6, 16 and 17. "abc def1" has a fitting
    // length and fails for its space.
    for (const Case& sent :
         {Case{"a", tooShort}, Case{"Abc12", tooShort}, Case{"Abc123", ""}, Case{"abcdefghij012345", ""},
          Case{"abcdefghij0123456", lettersAndDigits}, Case{"abc def1", lettersAndDigits}}) {
        SCOPED_TRACE(sent.password);
        // Taken anew in each round, because an accepted password changes the features.
        const std::string before = server.account(uid)["features"].json();
        const Record reply = ask(fmt::format("107&type@setpass&pass@{}", sent.password));
        if (*sent.refusal) {
            // The window toasts `messe` where `result` is "error".
            EXPECT_EQ(reply["result"].text(), "error");
            EXPECT_EQ(reply["messe"].text(), sent.refusal);
            EXPECT_EQ(server.account(uid)["features"].json(), before);
        } else {
            EXPECT_EQ(reply["result"].text(), "ok");
        }
    }
    EXPECT_EQ(ask("107&type@setpass&pass@abc&language@tw")["messe"].text(), "請輸入6個字元以上的密碼");
}

} // namespace
} // namespace torva::server
