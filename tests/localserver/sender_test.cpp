// Who may send what over HTTP: the account's own device alone, each request served once however often it is sent.

#include "base/receipt.hpp"
#include "localserver/account/device.hpp"
#include "tests/localserver/server_test.hpp"
#include "tests/support/stalled_connection.hpp"

#include <httplib.h>
#include <sodium.h>
#include <sqlite3.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>

namespace torva::server {
namespace {

constexpr const char* phone = "PHONE-A";
/// The answer to a change sent again once its reply has gone.
constexpr const char* madeBefore = "この操作はすでに完了しています";
/// What the earlier shop's goods are paid with.
constexpr int earlierCoin = 10001;

/// Servers that tell the same time.
ServerOptions stillOptions() {
    return {.clock = [] { return toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12}); }};
}

/// The still clock, with the database kept in that folder, so that a later server opens what an earlier one left.
ServerOptions keptIn(const disk::ScratchFolder& data) {
    ServerOptions options = stillOptions();
    options.dataFolder = data.path();
    return options;
}

/// The phone's veteran, made by a server of those options that has stopped since: its account number.
int veteranLeftBy(const ServerOptions& options) {
    LocalServer before(options);
    return before.makeAccount({.veteran = true, .device = phone});
}

/// The form body of a request string, as the client sends it.
std::string formOf(std::string_view request, int uid, std::string_view language = "jp") {
    std::string form;
    for (const char byte : fmt::format("{}&uid@{}&language@{}", request, uid, language))
        form += std::isalnum(static_cast<unsigned char>(byte))
                    ? std::string(1, byte)
                    : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return form;
}

struct Send {
    std::string request;
    std::string device = phone;
    std::string serial;
    std::string language = "jp";
};

/// The reply, or absent when the connection dropped.
Record post(const LocalServer& server, int uid, const Send& send) {
    httplib::Client client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
    httplib::Headers headers;
    if (!send.device.empty()) headers.emplace("X-Device", send.device);
    if (!send.serial.empty()) headers.emplace("X-Request-Serial", send.serial);
    const auto reply = client.Post("/bastion.php", headers, formOf(send.request, uid, send.language),
                                   "application/x-www-form-urlencoded");
    return reply ? Record::parse(reply->body) : Record{};
}

std::string errorOf(const Record& reply) {
    return reply["__bastion"]["error_data"]["error_msg"].text();
}

std::string crystalPack(std::string_view transaction) {
    return "reqcode@1204&id@1&receipt@" + receipt::write({"com.example.torva.beginner1", std::string(transaction)}) +
           "&signature@0";
}

/// Purchases, spends and changes of every kind, each of which a veteran can make once.
const std::vector<std::string> changes = {
    "reqcode@1214&type@2&productNo@5&num@1", // coins for goods
    crystalPack("lost-1"),                   // crystals from the store
    "reqcode@1101&flag@5&count@10",          // gacha rolls
    "reqcode@600&stageNo@101&teamNo@1",      // stamina for a stage
    "reqcode@200&name@ロスト",
};

/// A purchase whose reply is lost, in both generations, and the stacks that it fills.
struct Purchase {
    const char* name;
    std::string request;
    bool earlier = false;
    std::vector<int> held;

    /// How much the account holds of what the purchase gives.
    [[nodiscard]] std::int64_t heldBy(LocalServer& server, int uid) const {
        std::int64_t sum = 0;
        for (const int no : held)
            sum += server.account(uid)["stacks"][no].integer64();
        return sum;
    }
};

const Purchase purchases[] = {
    {"crystals of a test build", "reqcode@1210&id@6", false, {item::freeCrystal, item::paidCrystal}},
    {"the earlier shop's goods", "reqcode@4078&id@1&count@1", true, {earlierCoin}},
};

TEST(LostReplies, NoChangeIsMadeTwice) {
    // One server meets every request twice, the first reply lost; its twin once. Both accounts must end alike.
    LocalServer troubled(stillOptions());
    LocalServer calm(stillOptions());
    const int uid = troubled.makeAccount({.veteran = true, .device = phone});
    ASSERT_EQ(calm.makeAccount({.veteran = true, .device = phone}), uid);
    int serial = 0;
    for (const std::string& request : changes) {
        SCOPED_TRACE(request);
        const Send send{.request = request, .serial = fmt::format("serial-{}", ++serial)};
        troubled.setFault(RequestItems(request).code(), Fault::lostReply(1));
        EXPECT_TRUE(post(troubled, uid, send).absent()) << "the reply was not lost";
        const Record again = post(troubled, uid, send);
        const Record once = post(calm, uid, send);
        EXPECT_EQ(errorOf(once), "");
        EXPECT_EQ(again, once);
        EXPECT_EQ(troubled.account(uid).json(), calm.account(uid).json());
    }
    // A new serial is a new request.
    const Send another{.request = changes.front(), .serial = "serial-new"};
    EXPECT_NE(post(troubled, uid, another), Record{});
    EXPECT_NE(troubled.account(uid), calm.account(uid));
}

TEST(LostReplies, AreKeptForTheirOwnSenderAndOnlyWhenSomethingChanged) {
    LocalServer server;
    const int uid = server.makeAccount({.veteran = true, .device = phone});
    const int other = server.makeAccount({.veteran = true, .device = "PHONE-B"});
    const Send purchase{.request = changes.front(), .serial = "s"};
    const auto coins = [&](int whose) { return server.account(whose)["stacks"][item::raidCoin].integer64(); };

    const auto before = coins(uid);
    EXPECT_EQ(errorOf(post(server, uid, purchase)), "");
    EXPECT_LT(coins(uid), before);
    EXPECT_EQ(errorOf(post(server, other, {.request = purchase.request, .device = "PHONE-B", .serial = "s"})), "");
    EXPECT_EQ(coins(other), coins(uid)) << "another account's serial is its own";

    // A refusal changes nothing, so the same serial may succeed once the reason has gone.
    const Send rename{.request = "reqcode@200&name@", .serial = "r"};
    EXPECT_NE(errorOf(post(server, uid, rename)), "");
    EXPECT_EQ(errorOf(post(server, uid, {.request = "reqcode@200&name@アイ", .serial = "r"})), "");
    EXPECT_EQ(server.account(uid)["name"].text(), "アイ");
}

TEST(LostReplies, AreKeptPastOtherPlayersChangesAndForDays) {
    // Other players' busy minutes between a lost reply and its retry, then a retry the next morning, then days later.
    std::atomic<Timestamp> now = toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12});
    LocalServer server({.clock = [&] { return now.load(); }});
    const int uid = server.makeAccount({.veteran = true, .device = phone});
    const int other = server.makeAccount({.veteran = true, .device = "PHONE-B"});
    const auto coins = [&] { return server.account(uid)["stacks"][item::raidCoin].integer64(); };
    const Send purchase{.request = changes.front(), .serial = "lost"};
    server.setFault(1214, Fault::lostReply(1));
    ASSERT_TRUE(post(server, uid, purchase).absent());
    const auto afterOne = coins();

    for (int i = 0; i < 260; ++i)
        ASSERT_EQ(errorOf(post(server, other,
                               {.request = fmt::format("reqcode@200&name@ほか{}", i % 10),
                                .device = "PHONE-B",
                                .serial = fmt::format("other-{}", i)})),
                  "");
    EXPECT_EQ(errorOf(post(server, uid, purchase)), "");
    EXPECT_EQ(coins(), afterOne) << "charged again after 260 changes of another account";

    now = now + 20 * secondsPerHour;
    EXPECT_EQ(errorOf(post(server, uid, purchase)), "");
    EXPECT_EQ(coins(), afterOne) << "charged again the next morning";
    // The time that has passed forgets nothing: days later, and after changes of its own device, the serial stands.
    now = now + 2 * secondsPerDay;
    ASSERT_EQ(errorOf(post(server, uid, {.request = "reqcode@200&name@あさ", .serial = "morning"})), "");
    EXPECT_EQ(errorOf(post(server, uid, purchase)), "");
    EXPECT_EQ(coins(), afterOne) << "charged again two days later";
}

TEST(LostReplies, LeaveAPurchaseMadeOnceHoweverTheClockJumps) {
    // A player's clock moves: ahead to refill stamina, back, and put right. A purchase whose reply is lost is sent
    // again after another device's change, each at a time of its own.
    struct Jump {
        const char* name;
        Timestamp purchase; ///< The clock's error when each is sent.
        Timestamp between;
        Timestamp resend;
    };
    constexpr Jump jumps[] = {
        {"the clock a day ahead for the change between and the resend", 0, 25 * secondsPerHour, 25 * secondsPerHour},
        {"the clock two days back for the purchase, then put right", -2 * secondsPerDay, 0, 0},
        {"the clock a year ahead for the change between alone", 0, 365 * secondsPerDay, 0},
    };
    const Timestamp right = toTimestamp({.year = 2024, .month = 5, .day = 1, .hour = 12});
    for (const Jump& jump : jumps)
        for (const Purchase& purchase : purchases) {
            SCOPED_TRACE(fmt::format("{}, {}", purchase.name, jump.name));
            std::atomic<Timestamp> now = right;
            LocalServer server({.testPurchases = true, .clock = [&] { return now.load(); }});
            const int uid = server.makeAccount({.veteran = true, .device = phone, .earlier = purchase.earlier});
            const int other = server.makeAccount({.veteran = true, .device = "PHONE-B"});
            const auto held = [&] { return purchase.heldBy(server, uid); };
            const auto before = held();
            const Send send{.request = purchase.request, .serial = "purchase"};
            now = right + jump.purchase;
            server.setFault(RequestItems(purchase.request).code(), Fault::lostReply(1));
            ASSERT_TRUE(post(server, uid, send).absent());
            const auto afterOne = held();
            ASSERT_NE(afterOne, before);
            now = right + jump.between;
            ASSERT_EQ(errorOf(post(server, other,
                                   {.request = "reqcode@200&name@ほか", .device = "PHONE-B", .serial = "between"})),
                      "");
            now = right + jump.resend;
            EXPECT_EQ(errorOf(post(server, uid, send)), "") << "the kept reply was not given";
            EXPECT_EQ(held(), afterOne) << "made twice";
        }
}

TEST(LostReplies, AreKeptForADevicesLatestChangesAlone) {
    // A device that changes its name again and again with new serials, as one that floods the server would: its latest
    // change is still served once, one of long ago is refused, and another device's lost reply stands.
    LocalServer server(stillOptions());
    const int uid = server.makeAccount({.veteran = true, .device = phone});
    const int other = server.makeAccount({.veteran = true, .device = "PHONE-B"});
    const auto coins = [&](int whose) { return server.account(whose)["stacks"][item::raidCoin].integer64(); };
    const Send elsewhere{.request = changes.front(), .device = "PHONE-B", .serial = "elsewhere"};
    server.setFault(1214, Fault::lostReply(1));
    ASSERT_TRUE(post(server, other, elsewhere).absent());
    const auto othersCoins = coins(other);

    const Send first{.request = "reqcode@200&name@むかし", .serial = "first"};
    ASSERT_EQ(errorOf(post(server, uid, first)), "");
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(errorOf(post(server, uid,
                               {.request = fmt::format("reqcode@200&name@なまえ{}", i % 10),
                                .serial = fmt::format("flood-{}", i)})),
                  "");
    const Send latest{.request = changes.front(), .serial = "latest"};
    server.setFault(1214, Fault::lostReply(1));
    ASSERT_TRUE(post(server, uid, latest).absent());
    const auto afterOne = coins(uid);

    EXPECT_EQ(errorOf(post(server, uid, latest)), "");
    EXPECT_EQ(coins(uid), afterOne) << "the latest change was made twice";
    // The reply of long ago has gone, and the change stays made once.
    EXPECT_EQ(errorOf(post(server, uid, first)), madeBefore);
    EXPECT_EQ(server.account(uid)["name"].text(), "なまえ9") << "a change of 41 changes ago was made again";
    EXPECT_EQ(errorOf(post(server, other, elsewhere)), "");
    EXPECT_EQ(coins(other), othersCoins) << "another device's reply went with this one's";
}

TEST(LostReplies, LeaveAPurchaseMadeOnceHoweverManyChangesOfItsDeviceFollow) {
    for (const Purchase& purchase : purchases)
        for (const int between : {17, 100, 1000}) {
            SCOPED_TRACE(fmt::format("{}, sent again after {} changes", purchase.name, between));
            LocalServer server({.testPurchases = true, .clock = stillOptions().clock});
            const int uid = server.makeAccount({.veteran = true, .device = phone, .earlier = purchase.earlier});
            const auto held = [&] { return purchase.heldBy(server, uid); };
            const auto before = held();
            const Send send{.request = purchase.request, .serial = "purchase"};
            server.setFault(RequestItems(purchase.request).code(), Fault::lostReply(1));
            ASSERT_TRUE(post(server, uid, send).absent());
            const auto afterOne = held();
            ASSERT_NE(afterOne, before);
            for (int i = 0; i < between; ++i)
                ASSERT_EQ(errorOf(post(server, uid,
                                       {.request = fmt::format("reqcode@4003&name@ほか{}", i % 2),
                                        .serial = fmt::format("other-{}", i)})),
                          "");
            const Record again = post(server, uid, send);
            EXPECT_EQ(errorOf(again), madeBefore);
            EXPECT_EQ(held(), afterOne) << "made twice";
            // In the sender's language, which the earlier generation speaks in Japanese.
            Send inChinese = send;
            inChinese.language = "tw";
            EXPECT_EQ(errorOf(post(server, uid, inChinese)), purchase.earlier ? madeBefore : "此操作已經完成");
            EXPECT_EQ(held(), afterOne);
        }
}

/// The bytes of the database's pages that hold what is kept of replies.
std::int64_t keptReplyBytes(const std::filesystem::path& folder) {
    sqlite3* database = nullptr;
    std::int64_t bytes = -1;
    if (sqlite3_open_v2((folder / "server.sqlite").c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database,
                           "SELECT sum(pgsize) FROM dbstat WHERE name IN "
                           "(SELECT name FROM sqlite_schema WHERE tbl_name IN ('replies', 'sends'))",
                           -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) bytes = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return bytes;
}

TEST(LostReplies, OfABusyDayTakeLittleRoom) {
    // A day's changes of one device, the last of them chat posts, whose replies carry the whole room.
    const disk::ScratchFolder data;
    ServerOptions options = stillOptions();
    options.dataFolder = data.path();
    LocalServer server(options);
    const int uid = server.makeAccount({.device = phone});
    constexpr int changes = 6000;
    constexpr int posts = 20;
    const auto serial = [](int i) { return fmt::format("{:032x}", i); };
    for (int i = 0; i < changes; ++i) {
        const std::string request = i < changes - posts ? fmt::format("reqcode@4003&name@ほか{}", i % 2)
                                                        : fmt::format("reqcode@308&chatType@1&message@こんにちは{}", i);
        ASSERT_EQ(errorOf(post(server, uid, {.request = request, .serial = serial(i)})), "") << i;
    }
    const std::int64_t bytes = keptReplyBytes(data.path());
    EXPECT_GT(bytes, 0);
    EXPECT_LT(bytes, 1'000'000);
    EXPECT_EQ(errorOf(post(server, uid, {.request = "reqcode@4003&name@まえ", .serial = serial(0)})), madeBefore)
        << "the first change of the day was forgotten";
    EXPECT_EQ(server.account(uid)["name"].text(), "ほか1");
}

TEST(LostReplies, OutliveARestartOfTheServer) {
    // The server stops after the work of a request and before its reply; the device sends it again to the new one.
    const disk::ScratchFolder data;
    const auto options = [&] {
        ServerOptions options = stillOptions();
        options.dataFolder = data.path();
        return options;
    };
    int uid = 0;
    std::int64_t afterOne = 0;
    const Send purchase{.request = crystalPack("restart-1"), .serial = "before-restart"};
    const Send rolls{.request = "reqcode@1101&flag@5&count@10", .serial = "rolls"};
    Record rolled;
    {
        LocalServer before(options());
        uid = before.makeAccount({.veteran = true, .device = phone});
        before.setFault(1204, Fault::lostReply(1));
        ASSERT_TRUE(post(before, uid, purchase).absent());
        afterOne = before.account(uid)["stacks"][item::paidCrystal].integer64();
        rolled = post(before, uid, rolls);
        ASSERT_EQ(errorOf(rolled), "");
    }
    LocalServer after(options());
    const auto held = [&](int no) { return after.account(uid)["stacks"][no].integer64(); };
    ASSERT_EQ(held(item::paidCrystal), afterOne);
    const auto crystals = held(item::freeCrystal) + held(item::paidCrystal);
    EXPECT_EQ(errorOf(post(after, uid, purchase)), "");
    EXPECT_EQ(held(item::freeCrystal) + held(item::paidCrystal), crystals) << "credited again after a restart";
    EXPECT_EQ(post(after, uid, rolls), rolled) << "the rolls' reply is the same, and nothing was drawn again";
    EXPECT_EQ(held(item::freeCrystal) + held(item::paidCrystal), crystals);
}

TEST(LostReplies, ServedByAnOlderVersionOfTheServerStayServed) {
    // The older version kept a served send as a hash of its account, device and serial beside the time, and no body
    // once a day had passed; its database holds such a send, and the newer server answers its resend.
    const disk::ScratchFolder data;
    const ServerOptions options = keptIn(data);
    const int uid = veteranLeftBy(options);
    const std::string named = fmt::format("{}\n{}\n{}", uid, deviceKey(phone), "bought-before");
    std::string key(16, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(key.data()), key.size(),
                       reinterpret_cast<const unsigned char*>(named.data()), named.size(), nullptr, 0);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((data.path() / "server.sqlite").c_str(), &database), SQLITE_OK);
    sqlite3_exec(database,
                 "DROP TABLE sends; CREATE TABLE served (key BLOB PRIMARY KEY, at INTEGER NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO served VALUES (?, 1714564800)", -1, &insert, nullptr);
    sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(database);

    LocalServer after(options);
    const auto coins = [&] { return after.account(uid)["stacks"][item::raidCoin].integer64(); };
    const auto before = coins();
    EXPECT_EQ(errorOf(post(after, uid, {.request = changes.front(), .serial = "bought-before"})), madeBefore);
    EXPECT_EQ(coins(), before) << "made again after the update";
    EXPECT_EQ(errorOf(post(after, uid, {.request = changes.front(), .serial = "bought-after"})), "");
    EXPECT_LT(coins(), before);
}

TEST(LostReplies, OfManyPlayersTakeLittleRoom) {
    // Players who each log in on a device of their own and make three changes, as on a crowded server: what is kept
    // of their replies and sends is little more than the replies' bodies, which are a few dozen bytes each.
    const disk::ScratchFolder data;
    const ServerOptions options = keptIn(data);
    constexpr int players = 200;
    {
        LocalServer server(options);
        for (int player = 0; player < players; ++player) {
            const std::string device = fmt::format("CROWD-{}", player);
            const auto send = [&](int uid, std::string request, int step) {
                return post(
                    server, uid,
                    {.request = std::move(request), .device = device, .serial = fmt::format("{}-{}", device, step)});
            };
            const Record login = send(-1, fmt::format("reqcode@102&oudid@{}", device), 0);
            ASSERT_EQ(errorOf(login), "");
            const int uid = login["uid"].integer();
            ASSERT_EQ(errorOf(send(uid, "reqcode@200&name@なまえ", 1)), "");
            ASSERT_EQ(errorOf(send(uid, "reqcode@305&tutorialState@2", 2)), "");
            ASSERT_EQ(errorOf(send(uid, fmt::format("reqcode@110&playerID@push-{}", player), 3)), "");
        }
    }
    const std::int64_t bytes = keptReplyBytes(data.path());
    EXPECT_GT(bytes, 0);
    // Keyed by their texts, with a second index, they took some 310.
    EXPECT_LT(bytes, players * 4 * 160) << "more than 160 bytes a change";
}

/// The first bytes of the hash by which an earlier version named a sender or a serial.
std::string earlierKey(std::string_view text) {
    std::string hash(crypto_generichash_BYTES_MIN, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    std::string literal = "X'";
    for (const char byte : hash.substr(0, 8))
        literal += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return literal + "'";
}

TEST(LostReplies, KeptInAnEarlierLayoutAreAnsweredAfterTheUpdate) {
    // An earlier version's database holds, for one device: a change whose reply is kept, one whose reply had gone
    // and one older than its table of sends. After the update each is answered as it was, and the device's later
    // changes forget their replies in their turn, and not their sends.
    struct Layout {
        const char* name;
        const char* tables;
        bool sends;
    };
    const Layout layouts[] = {
        {"replies and sends by the device's count",
         "CREATE TABLE replies (uid TEXT, device TEXT, serial TEXT, body TEXT NOT NULL, at INTEGER NOT NULL, "
         "PRIMARY KEY (uid, device, serial));"
         "CREATE TABLE sends (sender BLOB, number INTEGER, serial BLOB NOT NULL, PRIMARY KEY (sender, number)) "
         "WITHOUT ROWID;"
         "CREATE INDEX sends_by_serial ON sends (sender, serial);",
         true},
        {"replies alone, by their age",
         "CREATE TABLE replies (uid TEXT, device TEXT, serial TEXT, body TEXT NOT NULL, at INTEGER NOT NULL, "
         "PRIMARY KEY (uid, device, serial));"
         "CREATE INDEX replies_by_age ON replies (at);",
         false},
    };
    const auto keptBody = [](std::string_view name) {
        return fmt::format(R"({{"code":0,"__bastion":{{}},"name":"{}"}})", name);
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const disk::ScratchFolder data;
        const ServerOptions options = keptIn(data);
        const int uid = veteranLeftBy(options);
        const std::string device = deviceKey(phone);
        const auto reply = [&](std::string_view serial, std::string_view name) {
            return fmt::format("INSERT INTO replies VALUES ('{}', '{}', '{}', '{}', 1714564800);", uid, device, serial,
                               keptBody(name));
        };
        const auto send = [&](int number, std::string_view serial) {
            return fmt::format("INSERT INTO sends VALUES ({}, {}, {});", earlierKey(fmt::format("{}\n{}", uid, device)),
                               number, earlierKey(serial));
        };
        std::string sql = std::string("DROP TABLE replies; DROP TABLE sends; PRAGMA user_version = 0;") +
                          layout.tables + reply("older", "むかし") + reply("kept", "きのう");
        if (layout.sends) sql += send(1, "gone") + send(2, "kept");
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((data.path() / "server.sqlite").c_str(), &database), SQLITE_OK);
        char* failure = nullptr;
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &failure), SQLITE_OK) << failure;
        sqlite3_free(failure);
        sqlite3_close(database);

        LocalServer after(options);
        ASSERT_EQ(after.error(), "");
        const auto resend = [&](std::string_view serial) {
            return post(after, uid, {.request = "reqcode@200&name@ふたたび", .serial = std::string(serial)});
        };
        EXPECT_EQ(resend("older")["name"].text(), "むかし");
        EXPECT_EQ(resend("kept")["name"].text(), "きのう");
        if (layout.sends) {
            EXPECT_EQ(errorOf(resend("gone")), madeBefore);
        }
        EXPECT_EQ(after.account(uid)["name"].text(), "プレイヤー") << "a served send was made again";

        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(errorOf(post(after, uid,
                                   {.request = fmt::format("reqcode@200&name@あと{}", i),
                                    .serial = fmt::format("after-{}", i)})),
                      "");
        for (const char* serial : {"older", "kept"})
            EXPECT_EQ(errorOf(resend(serial)), madeBefore)
                << serial << " was made again or its reply outlived later ones";
        EXPECT_EQ(resend("after-15")["name"].text(), "あと15");
        EXPECT_EQ(after.account(uid)["name"].text(), "あと15");
    }
}

TEST(TransferGuesses, AWrongPasswordSentAgainUnderItsSerialCountsOnce) {
    // A flaky network sends one guess ten times: it is answered alike each time, and the code stays open.
    LocalServer server(stillOptions());
    const int uid = server.makeAccount({.device = phone});
    ASSERT_EQ(errorOf(post(server, uid, {.request = "reqcode@107&type@setpass&pass@Secret42", .serial = "pass"})), "");
    const std::string code =
        post(server, uid, {.request = "reqcode@107&type@check", .serial = "code"})["inheritingCode"].text();
    ASSERT_FALSE(code.empty());
    const auto guess = [&](std::string_view password, std::string serial) {
        return post(server, 0,
                    {.request = fmt::format("reqcode@108&code@{}&pass@{}&oudid@NEW", code, password),
                     .device = "NEW",
                     .serial = std::move(serial)});
    };
    const Record first = guess("wrong1", "guess");
    EXPECT_EQ(errorOf(first), "引き継ぎコードまたはパスワードが違います");
    for (int send = 2; send <= 10; ++send)
        EXPECT_EQ(guess("wrong1", "guess").json(), first.json()) << "send " << send;
    EXPECT_EQ(server.account(uid)["features"]["transfer"]["misses"].integer(), 1);
    // Three more misses of their own leave the code one short of closing, and the right password opens it.
    for (int miss = 2; miss <= 4; ++miss)
        EXPECT_EQ(errorOf(guess("wrong1", fmt::format("guess-{}", miss))), errorOf(first)) << miss;
    EXPECT_TRUE(guess("Secret42", "right")["newUid"].is(uid));
}

TEST(TestPurchases, AreHonouredOnlyByAServerThatRunsForTestBuilds) {
    const auto proof = [](std::string_view product, std::string_view transaction) {
        return "&receipt@" + receipt::write({fmt::format("com.example.torva.{}", product), std::string(transaction)}) +
               "&signature@0";
    };
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test ? "a test build's server" : "a release server");
        // A clock that stands still, so that what time brings (stamina, a new day) changes neither account.
        LocalServer server({.testPurchases = test, .clock = [] { return Timestamp{1'750'000'000}; }});
        const int uid = server.makeAccount({.veteran = true});
        const int aid = server.makeAccount({.veteran = true, .earlier = true});
        const auto refused = [&](int whose, const std::string& request) {
            return server.ask(whose, request)["code"].is(1);
        };
        const Record live = server.account(uid);
        const Record earlier = server.account(aid);
        for (const char* request : {"reqcode@1210&id@1", "reqcode@1204&id@1", "reqcode@1215&id@1"})
            EXPECT_EQ(refused(uid, request), !test) << request;
        for (const char* request : {"reqcode@4089&id@1", "reqcode@4076&id@1"})
            EXPECT_EQ(refused(aid, request), !test) << request;
        if (!test) {
            EXPECT_EQ(server.account(uid).json(), live.json());
            EXPECT_EQ(server.account(aid).json(), earlier.json());
        }
        // Crystals through the store need their receipt, in a test build too; with it, they are honoured anywhere.
        EXPECT_TRUE(refused(uid, "reqcode@1212&chageType@1"));
        EXPECT_TRUE(refused(aid, "reqcode@4081&chageType@1"));
        EXPECT_FALSE(refused(uid, "reqcode@1212&chageType@1" + proof("1", "live-1")));
        EXPECT_FALSE(refused(aid, "reqcode@4081&chageType@1" + proof("1", "earlier-1")));
    }
}

TEST(Devices, AnAccountServesItsOwnDeviceAlone) {
    // A clock that stands still, so that nothing that time brings (stamina, a new day) tells the accounts apart.
    LocalServer server({.clock = [] { return Timestamp{1'750'000'000}; }});
    const int uid = server.makeAccount({.veteran = true, .device = phone});
    const Record before = server.account(uid);
    int refused = 0;
    const std::vector<std::string> requests = {changes.front(),
                                               "reqcode@200&name@のっとり",
                                               "reqcode@107&type@setpass&pass@Taken1",
                                               "reqcode@107&type@check",
                                               "reqcode@103",
                                               "reqcode@9000"};
    for (const std::string& request : requests)
        for (const char* stranger : {"PHONE-B", ""}) {
            const Record reply = post(server, uid, {.request = request, .device = stranger});
            refused += errorOf(reply).empty() ? 0 : 1;
            EXPECT_THAT(errorOf(reply), testing::HasSubstr("この端末")) << request << " from '" << stranger << "'";
        }
    EXPECT_EQ(refused, 2 * static_cast<int>(requests.size()));
    EXPECT_EQ(server.account(uid), before);

    // What needs no account is served to anyone.
    EXPECT_TRUE(post(server, uid, {.request = "reqcode@100&table@app_masters", .device = "PHONE-B"})["db"].isMap());
    EXPECT_TRUE(
        post(server, uid, {.request = "reqcode@101&conditions@1=0,", .device = "PHONE-B"})["newFiles"].isList());
    EXPECT_EQ(errorOf(post(server, uid, {.request = "reqcode@200&name@アイ"})), "");
}

TEST(Devices, TwoClientsOnOneMachineKeepTwoAccounts) {
    LocalServer server;
    const auto logIn = [&](const char* device) {
        return post(server, -1, {.request = fmt::format("reqcode@102&oudid@{}", device), .device = device})["uid"]
            .integer(-1);
    };
    const int first = logIn("CLIENT-1");
    const int second = logIn("CLIENT-2");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(errorOf(post(server, first, {.request = "reqcode@200&name@いち", .device = "CLIENT-1"})), "");
    EXPECT_EQ(errorOf(post(server, second, {.request = "reqcode@200&name@に", .device = "CLIENT-2"})), "");
    EXPECT_NE(errorOf(post(server, first, {.request = "reqcode@200&name@に", .device = "CLIENT-2"})), "");
    EXPECT_EQ(server.account(first)["name"].text(), "いち");
    EXPECT_EQ(server.account(second)["name"].text(), "に");
}

/// The login and the transfer bind an account to the identifier of their body, which later requests name in their
/// header alone: one that the header does not carry as it stands, as with a space at either end, which HTTP drops, or
/// one of another device, binds no account and takes none from its device.
TEST(Devices, AnIdentifierUnlikeTheHeadersBindsNothing) {
    LocalServer server;
    const int holder = server.makeAccount({.device = "OLD"});
    server.ask(holder, "reqcode@107&type@setpass&pass@Secret42");
    const std::string code = server.ask(holder, "reqcode@107&type@check")["inheritingCode"].text();
    struct Case {
        const char* body;
        const char* header;
    };
    for (const Case& sent : {Case{"NEW ", "NEW "}, Case{" NEW", " NEW"}, Case{"NEW", "OTHER"}, Case{"NEW", ""}}) {
        SCOPED_TRACE(fmt::format("'{}' in the body, '{}' in the header", sent.body, sent.header));
        for (const char* login : {"reqcode@102", "reqcode@2000&os@1"}) {
            const Record reply =
                post(server, -1, {.request = fmt::format("{}&oudid@{}", login, sent.body), .device = sent.header});
            EXPECT_EQ(errorOf(reply), "端末の識別情報が正しくありません") << login;
            EXPECT_TRUE(reply["uid"].absent()) << login;
        }
        const Record transfer =
            post(server, -1,
                 {.request = fmt::format("reqcode@108&code@{}&pass@Secret42&oudid@{}", code, sent.body),
                  .device = sent.header});
        EXPECT_EQ(errorOf(transfer), "端末の識別情報が正しくありません");
        EXPECT_EQ(errorOf(post(server, holder, {.request = "reqcode@103", .device = "OLD"})), "")
            << "the account stays with its device";
    }
    const Record moved = post(
        server, -1, {.request = fmt::format("reqcode@108&code@{}&pass@Secret42&oudid@NEW", code), .device = "NEW"});
    EXPECT_TRUE(moved["newUid"].is(holder));
    EXPECT_EQ(errorOf(post(server, holder, {.request = "reqcode@103", .device = "NEW"})), "");
}

TEST(StalledConnections, HoldUpNoOtherRequest) {
    LocalServer server;
    std::vector<std::unique_ptr<StalledConnection>> stalled;
    for (int i = 0; i < 50; ++i)
        stalled.push_back(std::make_unique<StalledConnection>(server.baseUrl()));
    // The server waits 10 s for the rest of a request: an answer well within that time did not wait for them.
    httplib::Client client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
    client.set_read_timeout(8);
    const auto reply =
        client.Post("/bastion.php", formOf("reqcode@100&table@app_masters", -1), "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(Record::parse(reply->body)["db"].isMap());
    EXPECT_TRUE(std::ranges::all_of(stalled, [](const auto& connection) { return connection->open(); }));
}

} // namespace
} // namespace torva::server

namespace torva::server {
namespace {

/// Requests wait for their turn in the order in which they came: one that waits is served before any that came after
/// it, however many more keep coming.
TEST(Turns, ARequestIsServedBeforeAnyThatCameAfterIt) {
    constexpr int early = 20;
    std::vector<int> order;
    std::promise<void> started;
    std::promise<void> open;
    const std::shared_future<void> opened = open.get_future().share();
    LocalServer server({.install = [&](Registry& registry) {
        registry.handle(7777,
                        [&](Call& call) -> Answer {
                            if (call.integer("n") == 0) {
                                started.set_value();
                                opened.wait();
                            }
                            order.push_back(call.integer("n")); // Handlers run one at a time.
                            return {};
                        },
                        {.anonymous = true});
    }});
    const auto send = [&](int n) {
        return std::thread([&server, n] { (void)post(server, -1, {.request = fmt::format("reqcode@7777&n@{}", n)}); });
    };
    const auto waitFor = [&](std::size_t count) {
        for (int tries = 0; tries < 30'000 && server.waitingRequests() < count; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server.waitingRequests() >= count;
    };
    std::vector<std::thread> senders;
    senders.push_back(send(0));
    started.get_future().wait();
    for (int n = 1; n <= early; ++n) {
        senders.push_back(send(n));
        ASSERT_TRUE(waitFor(n));
    }
    // A flood that comes while the early ones are served.
    constexpr int clients = 32;
    constexpr int each = 5;
    std::vector<std::thread> flood;
    open.set_value();
    for (int client = 0; client < clients; ++client)
        flood.emplace_back([&, client] {
            for (int i = 0; i < each; ++i)
                (void)post(server, -1, {.request = fmt::format("reqcode@7777&n@{}", 1000 + client * 100 + i)});
        });
    for (std::thread& thread : senders)
        thread.join();
    for (std::thread& thread : flood)
        thread.join();
    ASSERT_EQ(order.size(), 1u + early + clients * each);
    std::vector<int> expected(early + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + early + 1), expected);
}

TEST(SlowConnections, HoldAThreadNoLongerThanTheDeadlineOfTheirRequest) {
    // More than the server has threads for: half of them stall, half send a byte a second and would never end.
    LocalServer server;
    std::vector<std::unique_ptr<StalledConnection>> slow;
    for (int i = 0; i < 300; ++i)
        slow.push_back(std::make_unique<StalledConnection>(server.baseUrl()));
    std::mutex mutex;
    std::condition_variable stop;
    bool answered = false;
    std::thread trickling([&] {
        std::unique_lock lock(mutex);
        while (!stop.wait_for(lock, std::chrono::seconds(1), [&] { return answered; }))
            for (std::size_t i = 1; i < slow.size(); i += 2)
                (void)slow[i]->trickle();
    });
    httplib::Client client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
    client.set_read_timeout(60);
    const auto start = std::chrono::steady_clock::now();
    const auto reply =
        client.Post("/bastion.php", formOf("reqcode@100&table@app_masters", -1), "application/x-www-form-urlencoded");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    {
        const std::scoped_lock lock(mutex);
        answered = true;
    }
    stop.notify_all();
    trickling.join();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(Record::parse(reply->body)["db"].isMap());
    // The slow ones are let go ten seconds after they were taken up, and the request waits for little more.
    EXPECT_LT(waited, 25);
    EXPECT_TRUE(std::ranges::any_of(slow, [](const auto& connection) { return !connection->open(); }));
}

} // namespace
} // namespace torva::server
