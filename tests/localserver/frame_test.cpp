/*
 * Tests the server's frame rather than a game feature: how a request finds its handler, what a
 * refusal undoes, and how forms, faults, accounts, packs and master tables are treated. Small
 * probe handlers under codes 1 to 4 make each rule visible without game data. Some tests talk real
 * HTTP through a client, where the encoding, the status or the raw body matters, and others build
 * an assets folder of their own.
 */
#include "base/strings.hpp"
#include "localserver/features.hpp"
#include "tests/localserver/server_test.hpp"

#include <httplib.h>

#include <fstream>

namespace torva::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Writes the shared note first, then charges the player, and refuses last. Both kinds of change
// have thus been made by the time of the refusal, and both must be taken back. The reply counts
// the notes left.
Answer spendAndNote(Call& call) {
    call.store().create("note").set("by", call.uid());
    if (auto refusal = call.player().charge(item::coin, 100)) return *refusal;
    if (call.flag("refuse")) return Refusal{"だめ"};
    return {{"notes", call.store().all("note").size()}};
}

// Code 1 is claimed three times, from the closest match to the widest. Neither "the first wins"
// nor "the last wins" would give the answers that the test expects, so the choice must go by key
// and value. The anonymous probe can be reached by a form without an account.
void installProbes(Registry& registry) {
    registry.handle(1, [](Call&) -> Answer { return {{"by", "value"}}; }, {.key = "t", .value = "save"});
    registry.handle(1, [](Call&) -> Answer { return {{"by", "key"}}; }, {.key = "t"});
    registry.handle(1, [](Call&) -> Answer { return {{"by", "code"}}; });
    registry.handle(2, spendAndNote);
    registry.handle(3, [](Call& call) -> Answer { return {{"text", call.text("text")}}; }, {.anonymous = true});
    registry.handle(4, [](Call& call) -> Answer { return {{"roll", call.random().between(0, 1 << 30)}}; });
}

httplib::Client clientOf(const LocalServer& server) {
    // The base address ends in a slash, but the client takes scheme, host and port alone, so the
    // last character is cut off.
    return httplib::Client(server.baseUrl().substr(0, server.baseUrl().size() - 1));
}

class Frame : public ServerTest {
protected:
    Frame() : ServerTest(installProbes) {}

    // Sends the form as written, so a test decides each escaped byte and sees the plain status and
    // body. The result is false when no response came.
    httplib::Result post(const std::string& form) {
        return clientOf(server).Post("/bastion.php", form, "application/x-www-form-urlencoded");
    }

    const int uid = server.makeAccount();
};

TEST_F(Frame, TheClosestHandlerAnswersAndTheRestIsRefused) {
    EXPECT_EQ(server.ask(uid, "reqcode@1")["by"].text(), "code");
    // The value `load` has no handler of its own, so the one for the key `t` answers. The trailing
    // `&` must not disturb the parsing.
    EXPECT_EQ(server.ask(uid, "reqcode@1&t@load&")["by"].text(), "key");
    EXPECT_EQ(server.ask(uid, "reqcode@1&t@save")["by"].text(), "value");
    // A `uid` written into the request doesn't stand in for the caller: account 999 doesn't exist,
    // and the answer says so.
    EXPECT_EQ(errorOf(server.ask(999, fmt::format("reqcode@1&uid@{}", uid))), Refusal::noAccount().text);
    // An unclaimed code gets a reply with code 1 and is noted. The list holds that one request and
    // none of the answered or refused ones above.
    EXPECT_TRUE(server.ask(uid, "reqcode@77")["code"].is(1));
    EXPECT_THAT(server.unknownRequests(), testing::ElementsAre(HasSubstr("reqcode@77")));
}

TEST_F(Frame, ARefusalUndoesTheAccountAndTheSharedDocuments) {
    const auto coins = held(uid, item::coin);
    EXPECT_EQ(errorOf(server.ask(uid, "reqcode@2&refuse@1")), "だめ");
    // One note, not two, shows that the refused call's note was undone. The coins below have
    // likewise fallen by 100 once.
    EXPECT_EQ(server.ask(uid, "reqcode@2")["notes"].integer(), 1);
    EXPECT_EQ(held(uid, item::coin), coins - 100);
}

TEST_F(Frame, DrawsRepeatFromTheSeedButNotFromRequestToRequest) {
    // A second server with the same default seed and the same steps so far, so its first draw must
    // equal the first draw here. The next draw on one server must differ.
    LocalServer twin({.install = installProbes});
    const Record first = server.ask(uid, "reqcode@4");
    EXPECT_EQ(twin.ask(twin.makeAccount(), "reqcode@4"), first);
    EXPECT_NE(server.ask(uid, "reqcode@4"), first);
}

TEST_F(Frame, DecodesLongFormsAndHidesTheSignalWordsInTypedText) {
    const std::string padding(20'000, 'x');
    // `%40` is the @ sign, `+` a space, and CR LF becomes one line feed. The lone byte `%FF` is no
    // valid UTF-8 and turns into U+FFFD. In `%4errorInfo` the escape is `%4e`, the letter N, so
    // `NrrorInfo` remains. The closing `=-1` is not part of the text.
    const auto reply =
        post("reqcode%403%26text%40%E5%90%8D+%0D%0A%FF%4errorInfo+errorInfo+maintenanceMode" + padding + "=-1");
    ASSERT_TRUE(reply);
    // The two words must not appear in the raw body, yet parsing it has to give them back
    // unchanged, so the reply must spell them in another form that JSON reads as the same text.
    EXPECT_THAT(reply->body, Not(testing::AnyOf(HasSubstr("errorInfo"), HasSubstr("maintenanceMode"))));
    EXPECT_EQ(Record::parse(reply->body)["text"].text(), "名 \n\uFFFDNrrorInfo errorInfo maintenanceMode" + padding);
}

TEST_F(Frame, FaultsLastAsLongAsAsked) {
    // With `times` set to 1 the fault is used up by one request. The second fault names no count,
    // so it still holds for the second of the two posts below.
    server.setFault(3, {.dropsConnection = true, .times = 1});
    EXPECT_FALSE(post("reqcode%403"));
    EXPECT_TRUE(post("reqcode%403"));
    server.setFault(3, {.status = 503, .body = "busy"});
    EXPECT_EQ(post("reqcode%403")->status, 503);
    EXPECT_EQ(post("reqcode%403")->body, "busy");
}

TEST(LocalServer, AccountsOutliveARestartAndABadPlaceIsReported) {
    const disk::ScratchFolder folder;
    // This server is a temporary that ends with the statement, so the folder is free again before
    // the next server opens it.
    const int uid = LocalServer({.dataFolder = folder.path() / "new"}).makeAccount({.name = "アイ"});
    LocalServer server({.dataFolder = folder.path() / "new"});
    EXPECT_EQ(server.account(uid)["name"].text(), "アイ");
    // The place given is the database file itself, where no folder can be made, so the failure is
    // reported through `error()`.
    EXPECT_THAT(LocalServer({.dataFolder = folder.path() / "new/server.sqlite"}).error(), HasSubstr("accounts"));
    // The port follows the last colon, and `stoi` stops at the closing slash. The server that
    // holds this port is still running, so another can't take it.
    const int port = std::stoi(server.baseUrl().substr(server.baseUrl().rfind(':') + 1));
    EXPECT_THAT(LocalServer({.port = port}).error(), HasSubstr("port"));
}

TEST(LocalServer, MergesMastersAndServesOnlyPacks) {
    const disk::ScratchFolder assets;
    for (const auto& [name, text] : std::map<std::string, std::string>{
             {"server/world/masters/t.json", R"([{"no":7,"a":1,"b":1}])"},
             {"server/arena/masters/t.json", R"({"7":{"b":2},"8":{"no":8}})"},
             {"packs/index.json", R"([{"name":"a.zip","type":1,"modified":5},{"name":"b.zip","type":9,"modified":5}])"},
             {"packs/a.zip", "zipped"},
             {"secret.json", R"([{"no":1}])"}}) {
        std::filesystem::create_directories((assets.path() / name).parent_path());
        std::ofstream(assets.path() / name) << text;
    }
    LocalServer server({.assetsFolder = assets.path()});
    // Rows are joined by number: row 7 keeps `a` and takes `b` = 2 from the second feature, and
    // row 8 is added. A name with path steps yields an empty table, though a file of that name
    // exists.
    EXPECT_EQ(server.ask(-1, "reqcode@100&table@t,../../../secret")["db"].json(),
              R"({"t":{"7":{"no":7,"a":1,"b":2},"8":{"no":8}},"../../../secret":{}})");
    // A condition is a type and a time, and packs changed later are listed. Both packs have time
    // 5: `1=0` and `9=0` list both, `1=5` with `9=4` leaves `b.zip`, and `9=5` leaves none. Type 2
    // has no pack and is passed over.
    EXPECT_EQ(server.ask(-1, "reqcode@101&conditions@1=0,2=0,9=0,")["newFiles"].size(), 2);
    EXPECT_EQ(server.ask(-1, "reqcode@101&conditions@1=5,9=4,")["newFiles"][1]["name"].text(), "b.zip");
    EXPECT_EQ(server.ask(-1, "reqcode@101&conditions@9=5")["newFiles"].size(), 0);
    EXPECT_EQ(server.ask(-1, "reqcode@100&table@app_masters")["db"]["app_masters"][1]["resourceURL"].text(),
              server.baseUrl() + "packs/");
    EXPECT_EQ(clientOf(server).Get("/packs/a.zip")->body, "zipped");
    // The file exists in the assets folder but outside the packs, so it must not be found.
    EXPECT_EQ(clientOf(server).Get("/packs/../secret.json")->status, 404);
}

/// A text's Traditional Chinese form stands beside it at any depth of a row and reaches a player of that language in
/// the text's place. A feature that writes a text anew without its own form takes the old text's form away with it.
TEST(LocalServer, ServesEachTextsFormAtAnyDepthAndNoFormOfAnotherText) {
    const disk::ScratchFolder assets;
    for (
        const auto& [name, text] : std::map<std::string, std::string>{
            {"server/world/masters/t.json",
             R"([{"no":1,"name":"イ","name_tw":"一","buff":[{"info":"ア","info_tw":"阿"}],"lines":["ウ"],"lines_tw":["烏"]},)"
             R"({"no":2,"name":"エ","name_tw":"欸","info":"オ","info_tw":"噢","kind":"カ","kind_tw":"卡"}])"},
            {"server/arena/masters/t.json", R"({"2":{"name":"キ","kind":"カ"}})"}}) {
        std::filesystem::create_directories((assets.path() / name).parent_path());
        std::ofstream(assets.path() / name) << text;
    }
    LocalServer server({.assetsFolder = assets.path()});
    const auto table = [&](std::string_view language) {
        return server.ask(-1, fmt::format("reqcode@100&table@t&language@{}", language))["db"]["t"];
    };
    // Row 2 shows the three cases. The name was rewritten as another text, so its old form is
    // dropped and the new text is served. The kind was written again with the same text and keeps
    // its form. The info was untouched and has its form too. Row 1 covers a nested row and a list.
    EXPECT_EQ(table("tw").json(), R"({"1":{"no":1,"name":"一","buff":[{"info":"阿"}],"lines":["烏"]},)"
                                  R"("2":{"no":2,"name":"キ","info":"噢","kind":"卡"}})");
    // A Japanese reader gets the original texts, and no `_tw` field is left in the reply.
    EXPECT_EQ(table("jp").json(), R"({"1":{"no":1,"name":"イ","buff":[{"info":"ア"}],"lines":["ウ"]},)"
                                  R"("2":{"no":2,"name":"キ","info":"オ","kind":"カ"}})");
}

TEST(LocalServer, KeepsNoMissingTableAndBoundsTheNamesOfOneRequest) {
    const disk::ScratchFolder assets;
    std::filesystem::create_directories(assets.path() / "server/world/masters");
    LocalServer server({.assetsFolder = assets.path()});
    // A table named twice appears once. The file is written after this miss and must be found by
    // the next request, so an empty result may not be remembered.
    EXPECT_EQ(server.ask(-1, "reqcode@100&table@late,late")["db"].json(), R"({"late":{}})");
    std::ofstream(assets.path() / "server/world/masters/late.json") << R"([{"no":1}])";
    EXPECT_EQ(server.ask(-1, "reqcode@100&table@late")["db"]["late"][1]["no"].integer(), 1);

    std::vector<std::string> names;
    for (int i = 0; i < 65; ++i)
        names.push_back(fmt::format("t{}", i));
    // 65 names are refused as a whole, without `db`. With one name fewer, all 64 tables come back,
    // though empty.
    EXPECT_TRUE(server.ask(-1, "reqcode@100&table@" + join(names, ","))["db"].absent());
    names.pop_back();
    EXPECT_EQ(server.ask(-1, "reqcode@100&table@" + join(names, ","))["db"].size(), 64);
}

TEST(Features, NoTwoClaimTheSameRequest) {
    Registry registry;
    installFeatures(registry);
    std::set<std::tuple<int, std::string, std::string, bool>> claimed;
    // `emplace` reports false when the same combination was inserted before. Routes that differ in
    // the `earlier` flag alone don't clash.
    for (const auto& route : registry.routes())
        EXPECT_TRUE(claimed.emplace(route.code, route.options.key, route.options.value, route.options.earlier).second)
            << route.code;
}

} // namespace
} // namespace torva::server
