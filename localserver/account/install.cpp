#include "base/strings.hpp"
#include "base/utf8.hpp"
#include "localserver/account/device.hpp"
#include "localserver/account/user_record.hpp"
#include "localserver/features.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"

#include <algorithm>

namespace torva::server {
namespace {

enum class Code {
    Masters = 100,
    ChangedFiles = 101,
    Login = 102,
    UserRecord = 103,
    Leave = 104,
    DeviceReport = 105,
    PushPlayer = 110,
    Name = 200,
    TutorialState = 305,
    PrologueName = 4003,
    DeleteAccount = 9000,
};

constexpr int longestName = 8;
/// The client asks for ten tables at most; each name costs a look through every feature's files.
constexpr std::size_t mostTablesAsked = 64;

bool hasMovedAway(Call& call) {
    Player* player = call.findPlayer(call.uid());
    return player && call.has("deviceCheck") && !awaitsDevice(*player) && !isBoundTo(*player, call.text("deviceCheck"));
}

Answer sendMasters(Call& call) {
    const std::vector<std::string> names = call.texts("table");
    if (names.size() > mostTablesAsked) return Refusal::badRequest();
    Record tables = Record::map();
    for (const std::string& name : names)
        if (tables[name].absent()) tables.set(name, call.content().table(name));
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

/// A device that has lost its number, or never got the reply that told it, finds its account again.
Player& accountForDevice(Call& call, const std::string& device) {
    if (Player* own = playerOfDevice(call, device)) return *own;
    for (Player* player : call.allPlayers())
        if (awaitsDevice(*player) && !player->earlier()) return *player;
    Player& player = call.createPlayer();
    offerToAnyDevice(player);
    return player;
}

Answer logIn(Call& call) {
    const std::string device = call.text("oudid");
    if (device.empty()) return Refusal::badRequest();
    Player* named = call.findPlayer(call.uid());
    // A device that has given its account away starts anew, under a number of its own. The number of an earlier
    // account, which shares the device's saved files, leads to the device's live one.
    if (named && named->earlier()) named = nullptr;
    Player& player = named && !hasLeft(*named, device) ? *named : accountForDevice(call, device);
    if (awaitsDevice(player)) bindDevice(player, device);
    if (!isBoundTo(player, device)) return Refusal{movedAway};

    Record& document = player.document();
    const Timestamp away = std::max<Timestamp>(call.now() - document["last_seen"].integer64(), 0);
    document.set("last_seen", call.now());
    document.set("login", formatTime(call.now()));
    document.set("os", call.integer("os"));
    player.announce({EventKind::LoggedIn});

    Record reply = Record::map({{"uid", player.uid()}, {"nonLoginHoutiMin", away / secondsPerMinute}});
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

/// The local server has no use for the make of the device.
Answer acknowledge(Call&) {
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

Answer setName(Call& call) {
    const std::string name(trimmed(call.text("name")));
    if (trimmed(replaceAll(name, "　", "")).empty()) return Refusal{"名前を入力してください"};
    if (utf8::length(name) > longestName) return Refusal{"名前は8文字以内で入力してください"};
    if (std::any_of(name.begin(), name.end(), [](unsigned char byte) { return byte < ' '; }))
        return Refusal{"使用できない文字が含まれています"};
    call.player().document().set("name", name);
    return {{"name", name}};
}

Answer setTutorialState(Call& call) {
    call.player().advanceTutorial(call.integer("tutorialState"));
    return {{"tutorialState", call.player().tutorialState()}};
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
    registry.handle(Code::TutorialState, setTutorialState);
}

} // namespace torva::server
