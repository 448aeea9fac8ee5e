#include "localserver/account/device.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

/// The earlier title's login and device report, and the earlier tutorial's saves.
namespace torva::server::old {
namespace {

enum class Code {
    Login = 2000,
    DeviceReport = 2011,
    TutorialSave = 4005,
};

/// A device that has lost its number finds its earlier account again; a veteran made for any device goes to the first.
Player& earlierAccountFor(Call& call, const std::string& device) {
    if (Player* own = earlierAccountOfDevice(call, device)) return *own;
    for (Player* player : call.allPlayers())
        if (player->earlier() && awaitsDevice(*player)) return *player;
    Player& player = makeEarlierAccount(call, {.tutorialState = 0});
    offerToAnyDevice(player);
    return player;
}

/// The saved account number is shared with the live title's, so a live account's number leads to the device's
/// earlier account, never into the live one.
Answer logIn(Call& call) {
    const std::string device = call.text("oudid");
    if (device.empty()) return Refusal::badRequest();
    Player* named = call.findPlayer(call.uid());
    if (named && (!named->earlier() || hasLeft(*named, device))) named = nullptr;
    Player& player = named ? *named : earlierAccountFor(call, device);
    if (awaitsDevice(player)) bindDevice(player, device);
    if (!isBoundTo(player, device)) return Refusal{movedAway};

    Record& document = player.document();
    const Timestamp away = std::max<Timestamp>(call.now() - document["last_seen"].integer64(call.now()), 0);
    document.set("last_seen", call.now());
    document.set("login", formatTime(call.now()));
    document.set("os", call.integer("os"));
    return {{"uid", player.uid()}, {"nonLoginHoutiMin", away / secondsPerMinute}};
}

/// The local server has no use for the make of the device.
Answer acknowledge(Call&) {
    return {};
}

/// The earlier chain's own numbers, kept only forwards.
Answer saveTutorial(Call& call) {
    call.player().advanceTutorial(call.integer("tutorialState"));
    return {{"tutorialState", call.player().tutorialState()}};
}

} // namespace

void installLogin(Registry& registry) {
    registry.handle(Code::Login, logIn, {.anonymous = true});
    registry.handle(Code::DeviceReport, acknowledge, {.earlier = true});
    registry.handle(Code::TutorialSave, saveTutorial, {.earlier = true});
    registry.onUserRecord([](Player& player, Record& reply) {
        if (player.earlier()) addEarlierUserRecord(player, reply);
    });
}

} // namespace torva::server::old
