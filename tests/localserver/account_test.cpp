#include "localserver/account/login.hpp"
#include "tests/localserver/server_test.hpp"

#include <httplib.h>
#include <sqlite3.h>

#include <span>

namespace torva::server {
namespace {

/// A text that a reply carries, at the end of its path of keys and list places, in both languages.
struct WordedText {
    const char* request;
    std::vector<std::string_view> path;
    const char* japanese;
    const char* chinese;
};

class Account : public ServerTest {
protected:
    Record logIn(int uid, const std::string& device) { return server.ask(uid, "reqcode@102&oudid@" + device); }

    /// Each text comes in the language asked for, and no reply carries a form as a field of its own.
    void expectInBothLanguages(int uid, std::span<const WordedText> texts) {
        for (const WordedText& text : texts) {
            const auto answer = [&](std::string_view language) {
                const Record reply = server.ask(uid, fmt::format("{}&language@{}", text.request, language));
                EXPECT_THAT(reply.json(), testing::Not(testing::HasSubstr("_tw\""))) << text.request;
                Record field = reply;
                for (const std::string_view key : text.path)
                    field = field[key].present() ? field[key] : field[Record(key).integer()];
                return field.text(reply.json().substr(0, 300));
            };
            EXPECT_EQ(answer("jp"), text.japanese) << text.request;
            EXPECT_EQ(answer("tw"), text.chinese) << text.request;
        }
    }
};

TEST_F(Account, BelongsToItsDevice) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    now += 600;
    EXPECT_EQ(logIn(uid, "PHONE-A")["nonLoginHoutiMin"].integer(), 10);
    EXPECT_EQ(logIn(-1, "PHONE-A")["uid"].integer(), uid);
    EXPECT_NE(logIn(-1, "PHONE-B")["uid"].integer(), uid);
    EXPECT_NE(logIn(uid, "PHONE-B")["uid"].integer(), uid);
    EXPECT_TRUE(server.ask(uid, "reqcode@100&table@app_masters&deviceCheck@PHONE-A")["inheriting"].absent());
    EXPECT_THAT(server.account(uid).json(), testing::Not(testing::HasSubstr("PHONE-A")));
}

/// A unit's name comes in the player's language where the master holds its Traditional Chinese form.
TEST_F(Account, MastersComeInThePlayersLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    const auto unit = [&](std::string_view language) {
        return server.ask(uid,
                          "reqcode@100&table@chara_master&language@" + std::string(language))["db"]["chara_master"];
    };
    const auto named = [](const Record& table, int no) {
        for (const Record& row : table.values())
            if (row["no"].is(no)) return row;
        return Record();
    };
    EXPECT_EQ(named(unit("tw"), 102)["name"].text(), "鐵山岩音");
    EXPECT_EQ(named(unit("jp"), 102)["name"].text(), "鉄山イワネ");
    EXPECT_THAT(unit("tw").json(), testing::Not(testing::HasSubstr("name_tw")));
    EXPECT_THAT(unit("jp").json(), testing::Not(testing::HasSubstr("name_tw")));
    EXPECT_EQ(named(unit("jp"), 102)["name"].text(), "鉄山イワネ") << "a Chinese answer changes no other";
}

/// What a reply carries of the masters comes in the player's language, down to the effects within a skill: the units
/// of the record that the client keeps, with their skills, and never a form as a field of its own.
TEST_F(Account, TheUnitsOfTheRecordComeInThePlayersLanguage) {
    const int uid = server.makeAccount();
    const auto unit = [&](std::string_view language, int no) {
        const Record record = server.ask(uid, "reqcode@103&language@" + std::string(language));
        EXPECT_THAT(record.json(), testing::Not(testing::HasSubstr("_tw\""))) << language;
        for (const Record& chara : record["charas"].values())
            if (chara["no"].is(no)) return chara;
        return Record();
    };
    const Record chinese = unit("tw", 101);
    EXPECT_EQ(chinese["name"].text(), "朝霧日向");
    EXPECT_EQ(chinese["info"]["like"].text(), "鹽味飯糰");
    EXPECT_EQ(chinese["active_skill_data"][1]["name"].text(), "直球徹甲彈");
    EXPECT_EQ(chinese["passive_skill_data"][1]["buff"][1]["info"].text(), "砲擊+rate%");
    const Record japanese = unit("jp", 101);
    EXPECT_EQ(japanese["name"].text(), "朝霧ヒナタ");
    EXPECT_EQ(japanese["active_skill_data"][1]["name"].text(), "まっすぐ徹甲弾");
    EXPECT_EQ(japanese["passive_skill_data"][1]["buff"][1]["info"].text(), "砲撃+rate%");
}

/// A text's Chinese form reaches the player at any depth of a row, in the master request and in the rows that the
/// handlers answer from the masters, and no form travels as a field of its own.
TEST_F(Account, MastersTextsComeInThePlayersLanguageAtAnyDepth) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    const WordedText texts[] = {
        {"reqcode@100&table@battle_stage",
         {"db", "battle_stage", "104", "stage_effect", "2", "serif"},
         "味方の補給が届いた！",
         "友軍的補給送到了！"},
        {"reqcode@100&table@event_master", {"db", "event_master", "2", "help", "1", "name"}, "遊び方", "玩法說明"},
        {"reqcode@401&chapter_no@1", {"chapter", "1", "1", "1", "name"}, "はじめての出撃", "初次出擊"},
        {"reqcode@400", {"chapters", "1", "name"}, "第1章 草原の防衛線", "第1章 草原防線"},
    };
    expectInBothLanguages(uid, texts);
}

/// The server's own words, its refusals and the texts of its data, speak the player's language.
TEST_F(Account, TheServersOwnWordsComeInThePlayersLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    const WordedText texts[] = {
        {"reqcode@401&chapter_no@99", {"__bastion", "error_data", "error_msg"}, "開放されていません", "尚未開放"},
        {"reqcode@401&chapter_no@99", {"error_data", "error_msg"}, "開放されていません", "尚未開放"},
        {"reqcode@1102&no@1", {"contents", "1", "name"}, "アバター", "時裝"},
        {"reqcode@2005", {"mails", "1", "mail_title"}, "トルヴァへようこそ", "歡迎來到托爾瓦"},
        {"reqcode@200&name@運営", {"error_data", "error_msg"}, "その名前は使用できません", "這個名字無法使用"},
        {"reqcode@9999", {"__bastion", "error_data", "error_msg"}, "この機能は利用できません", "無法使用此功能"},
        {"reqcode@901&charaNo@101", {"error_data", "error_msg"}, "極秘設計図が足りません", "機密設計圖不足"},
        // The new account's gifts were sent before its device said which language it reads.
        {"reqcode@2004", {"present", "1", "title"}, "着任のお祝い", "到任賀禮"},
        {"reqcode@2004", {"present", "3", "title"}, "配信開始の記念品", "開服紀念品"},
        // The rooms greet every player in the language of whoever opened them first.
        {"reqcode@307", {"system_message_name"}, "【システムメッセージ】", "【系統訊息】"},
        {"reqcode@307",
         {"chat_data", "1", "message"},
         "ワールドチャットへようこそ。お互いに気持ちよく使えるよう、マナーを守りましょう。",
         "歡迎來到世界聊天。為了讓大家都能愉快地使用，請遵守禮儀。"},
        {"reqcode@307",
         {"chat_data_log", "1", "message"},
         "トルヴァ司令部へようこそ。司令官たちの活躍は、このログでお知らせします。",
         "歡迎來到托爾瓦司令部。司令官們的活躍事蹟，將在這份紀錄中通知大家。"},
    };
    expectInBothLanguages(uid, texts);
    // The earlier generation speaks Japanese in both languages.
    const int earlier = server.ask(-1, "reqcode@2000&os@1&oudid@PHONE-B")["uid"].integer();
    ASSERT_NE(earlier, uid);
    EXPECT_EQ(errorOf(server.ask(uid, "reqcode@401&chapter_no@99&language@tw")), "尚未開放");
    EXPECT_EQ(errorOf(server.ask(earlier, "reqcode@401&chapter_no@99&language@tw")), "開放されていません");
    EXPECT_EQ(errorOf(server.ask(earlier, "reqcode@9999&language@tw")), "この機能は利用できません");
}

/// The union lobby's play styles and the pages that the news and the home's notice link to come in the player's
/// language; those pages are what the web view fetches.
TEST_F(Account, ThePlayStylesAndTheLinkedPagesComeInThePlayersLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    const std::string base = server.baseUrl();
    httplib::Client client(base.substr(0, base.size() - 1));
    const auto pageAt = [&](const Record& link) {
        EXPECT_TRUE(link.text().starts_with(base)) << link.text();
        const auto page = client.Get("/" + link.text().substr(base.size()));
        return page && page->status == 200 ? page->body : std::string();
    };
    struct Language {
        const char* name;
        std::vector<std::string> styles;
        std::vector<const char*> headings;
    };
    const Language languages[] = {
        {"jp",
         {"まったり", "ガッツリ", "初心者", "自由"},
         {"収穫祭の納品依頼", "機種変更とデータ引き継ぎ", "トルヴァへようこそ"}},
        {"tw", {"休閒", "積極", "新手", "自由"}, {"豐收祭交貨委託", "更換裝置與資料移轉", "歡迎來到托爾瓦"}}};
    for (const auto& [language, styles, headings] : languages) {
        const auto ask = [&](std::string_view request) {
            return server.ask(uid, fmt::format("{}&language@{}", request, language));
        };
        std::vector<std::string> named;
        for (const auto& [name, number] : ask("reqcode@1700")["play_style_list"].entries())
            named.push_back(name);
        EXPECT_EQ(named, styles) << language;

        std::vector<std::string> pages;
        for (const Record& notice : ask("reqcode@2005")["mails"].values())
            if (notice["mail_link"].present()) pages.push_back(pageAt(notice["mail_link"]));
        for (const Record& notice : ask("reqcode@300")["pop"].values())
            if (notice["news_path"].present()) pages.push_back(pageAt(notice["news_path"]));
        ASSERT_EQ(pages.size(), headings.size()) << language;
        for (std::size_t index = 0; index < pages.size(); ++index) {
            EXPECT_THAT(pages[index], testing::HasSubstr(fmt::format("<title>{}</title>", headings[index])));
            EXPECT_EQ(holdsKana(Record(pages[index])), language == std::string_view("jp")) << pages[index];
        }
    }
}

/// The tables that both generations hold answer a live player its own generation's rows, every text of them in its
/// language, and none of the earlier game's.
TEST_F(Account, SharedMastersAnswerALivePlayerItsOwnRowsInItsLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    const Record db = server.ask(uid, "reqcode@100&table@skills,items,roles,role_resources&language@tw")["db"];
    for (const char* table : {"skills", "items", "roles", "role_resources"}) {
        EXPECT_FALSE(db[table].empty()) << table;
        EXPECT_FALSE(holdsKana(db[table])) << table << ": " << db[table].json().substr(0, 300);
    }
    EXPECT_TRUE(db["items"][10000].present());
    EXPECT_TRUE(db["items"][2001].absent()) << "an earlier piece";
}

/// The names that the server gives of its own, the team types' and the difficulties', are the player's language's.
TEST_F(Account, TheServersOwnNamesComeInThePlayersLanguage) {
    const int uid = logIn(-1, "PHONE-A")["uid"].integer();
    struct Case {
        const char* request;
        const char* field;
        int entry;
        const char* japanese;
        const char* chinese;
    };
    const Case cases[] = {{"reqcode@800&teamNo@1&teamType@1", "team_name", 1, "クエスト", "關卡"},
                          {"reqcode@800&teamNo@1&teamType@1", "team_list", 9, "アリーナ防衛", "競技場防守"},
                          {"reqcode@400", "diff_name", 1, "ノーマル", "普通"},
                          {"reqcode@400", "diff_name", 2, "ハード", "困難"}};
    for (const Case& name : cases) {
        const auto answer = [&](std::string_view language) {
            const Record entry = server.ask(uid, fmt::format("{}&language@{}", name.request, language))[name.field];
            return entry[name.entry]["name"].orElse(entry[name.entry]).text();
        };
        EXPECT_EQ(answer("jp"), name.japanese) << name.request;
        EXPECT_EQ(answer("tw"), name.chinese) << name.request;
    }
}

/// A number file that names another device's account, of either generation, leads to the device's own account, or
/// says what is wrong when the device has none; never to the other device's account.
TEST_F(Account, ANumberOfAnotherDevicesAccountFindsTheDevicesOwnOrSaysSo) {
    for (const auto& [login, phone] : {std::pair{"reqcode@102", "LIVE"}, std::pair{"reqcode@2000&os@1", "EARLIER"}}) {
        SCOPED_TRACE(login);
        const auto logIn = [&](int uid, const std::string& device) {
            return server.ask(uid, std::string(login) + "&oudid@" + device);
        };
        const std::string a = std::string(phone) + "-A";
        const std::string b = std::string(phone) + "-B";
        const int first = logIn(-1, a)["uid"].integer();
        const int second = logIn(-1, b)["uid"].integer();
        ASSERT_NE(first, second);
        EXPECT_EQ(logIn(first, b)["uid"].integer(), second);

        const Record stranger = logIn(first, std::string(phone) + "-C");
        EXPECT_EQ(stranger["error_data"]["error_code"].integer(), foreignNumberCode);
        EXPECT_EQ(errorOf(stranger), "保存されているアカウントはこの端末のものではありません");
        EXPECT_TRUE(stranger["uid"].absent());
        EXPECT_EQ(logIn(first, a)["uid"].integer(), first) << "the account stays with its device";
        EXPECT_TRUE(
            server.ask(first, "reqcode@100&table@app_masters&deviceCheck@" + std::string(phone) + "-C")["inheriting"]
                .absent())
            << "no account of this device has moved away";
    }
}

TEST_F(Account, NamesAreJudgedAndTheTutorialOnlyAdvances) {
    const int uid = server.makeAccount({.tutorialState = 0});
    for (const std::string name : {"", " 　", "あいうえおかきくけ", "a\nb"})
        EXPECT_NE(errorOf(server.ask(uid, "reqcode@200&name@" + name)), "") << name;
    server.ask(uid, "reqcode@200&name@あいうえおかきく");
    server.ask(uid, "reqcode@305&tutorialState@20");
    server.ask(uid, "reqcode@305&tutorialState@10");
    const Record user = server.ask(uid, "reqcode@103");
    EXPECT_EQ(user["name"].text(), "あいうえおかきく");
    EXPECT_EQ(user["tutorialState"].integer(), 20);
}

TEST_F(Account, ABannedPlayerLearnsOfItAndNothingMore) {
    const int uid = server.makeAccount();
    server.editAccount(uid, [](Record& document) { document.set("ban", 1); });
    EXPECT_TRUE(server.ask(uid, "reqcode@103")["ban"].is(1));
    EXPECT_NE(errorOf(server.ask(uid, "reqcode@200&name@a")), "");
}

TEST_F(Account, TheVeteranWaitsForANewDeviceAndOwnsEverything) {
    const int uid = server.makeAccount({.veteran = true});
    EXPECT_EQ(logIn(-1, "PHONE")["uid"].integer(), uid);
    const Record user = server.ask(uid, "reqcode@103");
    EXPECT_GT(user["level"].integer(), user["review_open_level"].integer());
    for (const Record& all : {user["charas"], user["chara_players"], user["fairys"], user["bag"]["gem"]})
        EXPECT_GE(all.size(), 12);
    server.withPlayer(uid, [](Player& player) {
        const Record team = battleTeam(player, loadTeam(player, TeamType::ArenaDefence));
        ASSERT_EQ(team.size(), 4);
        for (const Record& unit : team.values()) {
            EXPECT_EQ(unit["equip"].size(), equipSlots);
            EXPECT_TRUE(unit["fairy"]["fid"].present() && unit["active_skill_data"][1]["charge_time"].present());
        }
    });
}

/// Runs a statement on the database of a server's folder beside the server, as another program might, and gives the
/// first column of its rows.
std::vector<std::string> runOnDatabase(const std::filesystem::path& folder, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* database = nullptr;
    sqlite3_open((folder / "server.sqlite").c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    EXPECT_EQ(status, SQLITE_DONE) << sql;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

/// A transfer code and an invite code each lead straight to their account, through an index of the database that a
/// database of before gains at its opening, and the invitation's list reads the few players it shows: however many
/// other accounts there are, each of these requests reads a few documents.
TEST(AccountCodes, LeadToTheirAccountAndReadNoOther) {
    const disk::ScratchFolder folder;
    std::optional<LocalServer> server(std::in_place, ServerOptions{.dataFolder = folder.path()});
    const int holder = server->makeAccount({.device = "HOLDER"});
    server->ask(holder, "reqcode@107&type@setpass&pass@Secret42");
    const std::string code = server->ask(holder, "reqcode@107&type@check")["inheritingCode"].text();
    const int inviter = server->makeAccount({.device = "INVITER", .earlier = true});
    const int invitee = server->makeAccount({.tutorialState = 1, .device = "INVITEE", .earlier = true});
    server->ask(inviter, "reqcode@2000&oudid@INVITER&os@1");
    constexpr int others = 40;
    for (int other = 0; other < others; ++other)
        (void)server->makeAccount({.device = fmt::format("OTHER-{}", other), .earlier = other % 2 == 0});
    server.reset();
    const std::vector<std::string> newIndexes = {"documents_by_generation_and_last_seen", "documents_by_transfer_code"};
    for (const std::string& index : newIndexes)
        runOnDatabase(folder.path(), "DROP INDEX IF EXISTS " + index);

    server.emplace(ServerOptions{.dataFolder = folder.path()});
    EXPECT_THAT(runOnDatabase(folder.path(), "SELECT name FROM sqlite_master WHERE type = 'index'"),
                testing::IsSupersetOf(newIndexes));
    const auto documentsRead = [&] {
        std::int64_t read = 0;
        EXPECT_TRUE(server->withCall(holder, [&](Call& call) { read = call.store().documentsRead(); }));
        return read;
    };
    Record reply;
    const auto costOf = [&](const std::function<Record()>& request) {
        const std::int64_t before = documentsRead();
        reply = request();
        return documentsRead() - before;
    };
    const auto errorOf = [](const Record& reply) { return reply["__bastion"]["error_data"]["error_msg"].text(); };
    const auto ask = [&](int uid, const std::string& request) {
        return [&, uid, request] { return server->ask(uid, request); };
    };
    const auto invite = [&](const std::string& body, int mid) {
        return [&, body, mid] { return server->askScript("invite.php", fmt::format("t@{}&mid@{}", body, mid)); };
    };
    constexpr int few = 10;

    EXPECT_LT(costOf(ask(-1, "reqcode@108&code@MADEUPCODE&pass@Secret42&oudid@NEW")), few);
    EXPECT_EQ(errorOf(reply), "引き継ぎコードまたはパスワードが違います");
    EXPECT_LT(costOf(ask(holder, "reqcode@107&type@refresh")), few);
    const std::string renewed = server->ask(holder, "reqcode@107&type@check")["inheritingCode"].text();
    EXPECT_NE(renewed, code);
    EXPECT_LT(costOf(ask(-1, "reqcode@108&pass@Secret42&oudid@NEW&code@" + renewed)), few);
    EXPECT_TRUE(reply["newUid"].is(holder));

    EXPECT_LT(costOf(invite("inviteCheck", invitee)), 2 * few);
    ASSERT_EQ(reply["list"].size(), few);
    EXPECT_EQ(reply["list"][1]["inviteId"].text(), fmt::format("TV{}", inviter)) << "the one seen last first";
    EXPECT_THAT(reply["list"].json(), testing::Not(testing::HasSubstr(fmt::format("\"TV{}\"", invitee))));
    EXPECT_LT(costOf(invite(fmt::format("inviteInput&inviteId@TV{}", inviter), invitee)), few);
    EXPECT_TRUE(reply["result"].is("OK"));
    for (const std::string& madeUp : {fmt::format("TV0{}", inviter), fmt::format("TV{}", holder), std::string("TV")}) {
        EXPECT_LT(costOf(invite("inviteInput&inviteId@" + madeUp, inviter)), few) << madeUp;
        EXPECT_TRUE(reply["info"].is("inviteId")) << madeUp;
    }
}

} // namespace
} // namespace torva::server
