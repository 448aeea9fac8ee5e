#include "localserver/account/login.hpp"

#include "localserver/account/device.hpp"
#include "localserver/frame/call.hpp"

#include <algorithm>

namespace torva::server {
namespace {

/// A device that has lost its number, or never got the reply that told it, finds its account again.
Player& accountForDevice(Call& call, const std::string& device, bool earlier,
                         const std::function<Player&(Call&)>& makeAccount) {
    if (Player* own = playerOfDevice(call, device, earlier)) return *own;
    for (Player* player : call.playersWhere("awaits_device", "1"))
        if (awaitsDevice(*player) && player->earlier() == earlier) return *player;
    Player& player = makeAccount(call);
    offerToAnyDevice(player);
    return player;
}

} // namespace

DeviceLogIn logInDevice(Call& call, bool earlier, const std::function<Player&(Call&)>& makeAccount) {
    const std::string device = call.text("oudid");
    if (device.empty()) return {.refusal = Refusal::badRequest()};
    Player* named = call.findPlayer(call.uid());
    // A device that has given its account away starts anew, under a number of its own. Both generations' titles share
    // the saved account number, so a number of the other generation leads to the device's account of this one.
    if (named && (named->earlier() != earlier || hasLeft(*named, device))) named = nullptr;
    Player& player = named ? *named : accountForDevice(call, device, earlier, makeAccount);
    if (awaitsDevice(player)) bindDevice(player, device);
    if (!isBoundTo(player, device)) return {.refusal = Refusal{movedAway}};

    Record& document = player.document();
    // A first login has been away for no time at all, not since the epoch.
    const Timestamp away =
        document["last_seen"].isSet() ? std::max<Timestamp>(call.now() - document["last_seen"].integer64(), 0) : 0;
    document.set("last_seen", call.now());
    document.set("login", formatTime(call.now()));
    document.set("os", call.integer("os"));
    return {.player = &player, .minutesAway = away / secondsPerMinute};
}

Answer acknowledge(Call&) {
    return {};
}

Answer saveTutorialState(Call& call) {
    call.player().advanceTutorial(call.integer("tutorialState"));
    return {{"tutorialState", call.player().tutorialState()}};
}

} // namespace torva::server
