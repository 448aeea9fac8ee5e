#include "base/strings.hpp"
#include "localserver/account/device.hpp"
#include "localserver/account/login.hpp"
#include "localserver/account/user_record.hpp"
#include "localserver/features.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/frame/language.hpp"
#include "localserver/frame/written_text.hpp"
#include "localserver/handler.hpp"
#include "protocol/account.hpp"

namespace torva::server {
namespace {

using Code = protocol::account::Code;

constexpr int longestName = 8;
/// The client asks for ten tables at most; each name costs a look through every feature's files.
constexpr std::size_t mostTablesAsked = 64;

/// Only a device that held the account hears that it has moved: one whose saved number names another device's account,
/// or whose identifier is damaged, is no such device, and its login says what is wrong.
bool hasMovedAway(Call& call) {
    Player* player = call.findPlayer(call.uid());
    return player && call.has("deviceCheck") && hasLeft(*player, call.text("deviceCheck"));
}

/// Of a table that both generations hold, a live player gets its own generation's rows alone, which speak its
/// language; a sender with no account yet, which may be the earlier title bringing its battle's tables, gets the rows
/// of both; an earlier sender gets them with those of its own generation as its files write them ("items": the town's
/// rows give its coin, 10001, the free crystal's picture). A table of one generation is the whole table to all.
Record servedTable(Call& call, std::string_view name) {
    const Record whole = call.content().table(name);
    if (call.generation() != Generation::Earlier)
        return call.findPlayer(call.uid()) ? call.content().table(name, Generation::Live) : whole;
    const Record own = call.content().table(name, Generation::Earlier);
    if (own.sharesObjectWith(whole)) return whole;
    Record served = whole.clone();
    for (const auto& [no, row] : own.entries())
        served.set(no, row);
    return served;
}

Answer sendMasters(Call& call) {
    const std::vector<std::string> names = call.texts("table");
    if (names.size() > mostTablesAsked) return Refusal::badRequest();
    Record tables = Record::map();
    for (const std::string& name : names)
        if (tables[name].absent()) {
            const Record table = servedTable(call, name).clone();
            putInLanguage(table, call.speaksChinese());
            tables.set(name, table);
        }
    if (Record app = tables["app_masters"].clone(); app.present()) {
        app.child(1).set("resourceURL", call.packsUrl());
        tables.set("app_masters", app);
    }
    if (hasMovedAway(call)) return {{"db", tables}, {"inheriting", true}, {"inheriting_text", movedAway}};
    return {{"db", tables}};
}

/// The conditions read "1=0,2=1700000000,": for each group wanted, the newest stamp that the device has.
Answer listChangedFiles(Call& call) {
    Record stamps;
    for (const std::string& condition : call.texts("conditions"))
        if (const auto sides = explode("=", condition); sides.size() == 2) stamps.set(sides[0], sides[1]);
    Record files = Record::list();
    for (const Record& file : call.content().packIndex().values())
        if (const Record stamp = stamps[file["type"].text()];
            stamp.present() && file["modified"].number() > stamp.number())
            files.push(file);
    return {{"newFiles", files}};
}

Answer logIn(Call& call) {
    const DeviceLogIn logIn = logInDevice(call, false, [](Call& call) -> Player& { return call.createPlayer(); });
    if (logIn.refusal) return *logIn.refusal;
    Player& player = *logIn.player;
    player.announce({EventKind::LoggedIn});
    Record reply = Record::map({{"uid", player.uid()}, {"nonLoginHoutiMin", logIn.minutesAway}});
    for (const auto& hook : call.hooks().login)
        hook(player, reply);
    return reply;
}

/// Answers a banned player too, since this is how the client learns of the ban.
Answer sendUserRecord(Call& call) {
    return userRecord(call.player());
}

Answer noteLeaving(Call& call) {
    call.player().document().set("last_seen", call.now());
    return {};
}

Answer setPushPlayer(Call& call) {
    call.player().document().set("onesignalID", call.text("playerID"));
    return {};
}

Answer deleteAccount(Call& call) {
    call.deletePlayer(call.player());
    return {};
}

/// A name stands on the player's card, in rankings, chats and guilds: both generations' players see it.
Answer setName(Call& call) {
    std::string name(trimmed(call.text("name")));
    if (auto refusal = checkWrittenText(name, {.longest = longestName,
                                               .isName = true,
                                               .blank = "名前を入力してください",
                                               .tooLong = "名前は8文字以内で入力してください"}))
        return *refusal;
    call.player().document().set("name", name);
    return {{"name", name}};
}

} // namespace

void installAccount(Registry& registry) {
    registry.handle(Code::Masters, sendMasters, {.anonymous = true});
    registry.handle(Code::ChangedFiles, listChangedFiles, {.anonymous = true});
    registry.handle(Code::Login, logIn, {.anonymous = true});
    registry.handle(Code::UserRecord, sendUserRecord, {.banned = true});
    registry.handle(Code::Leave, noteLeaving);
    registry.handle(Code::DeviceReport, acknowledge, {.anonymous = true});
    registry.handle(Code::PushPlayer, setPushPlayer);
    registry.handle(Code::Name, setName);
    registry.handle(Code::PrologueName, setName);
    registry.handle(Code::DeleteAccount, deleteAccount);
    registry.handle(Code::TutorialState, saveTutorialState);
}

} // namespace torva::server
