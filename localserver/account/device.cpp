/*
 * Ties accounts to devices through a hash of the device's identifier, kept in the account's
 * document. Binding replaces that hash, remembers the one left behind and clears the mark that
 * offers the account to any device. The lookups hash the given identifier in the same way and
 * compare.
 */
#include "localserver/account/device.hpp"

#include "localserver/frame/call.hpp"

#include <fmt/format.h>
#include <sodium.h>

namespace torva::server {

/// Identifiers are long and random, so a fast hash without salt is enough.
std::string deviceKey(std::string_view device) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(device.data()), device.size());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

void bindDevice(Player& player, std::string_view device) {
    // Must come first. If the device already holds this very account, its entry is gone before the
    // next check, so the device is not listed as a former one.
    if (Player* former = playerOfDevice(player.call(), device, player.earlier())) former->document().erase("device");
    if (const Record left = player.document()["device"]; left.present())
        player.document().child("former_devices").set(left.text(), true);
    player.document().set("device", deviceKey(device));
    player.document().erase("awaits_device");
}

bool isBoundTo(Player& player, std::string_view device) {
    return player.document()["device"].is(deviceKey(device));
}

bool hasLeft(Player& player, std::string_view device) {
    // An account that returns to a device keeps its former entry, so the present binding has to be
    // ruled out too.
    return player.document()["former_devices"][deviceKey(device)].isSet() && !isBoundTo(player, device);
}

Player* playerOfDevice(Call& call, std::string_view device, bool earlier) {
    for (Player* player : call.playersWhere("device", deviceKey(device)))
        if (player->earlier() == earlier && isBoundTo(*player, device)) return player;
    return nullptr;
}

void bindOrOffer(Player& player, std::string_view device) {
    if (device.empty())
        offerToAnyDevice(player);
    else
        bindDevice(player, device);
}

void offerToAnyDevice(Player& player) {
    player.document().set("awaits_device", true);
}

bool awaitsDevice(Player& player) {
    return player.document()["awaits_device"].isSet();
}

} // namespace torva::server
