#pragma once

#include <string_view>

/// An account belongs to one device. The identifier is the key to the account, so only its hash is kept.
namespace torva::server {

class Call;
class Player;

/// A device has one account: any other that it had is left without a device.
void bindDevice(Player& player, std::string_view device);
[[nodiscard]] bool isBoundTo(Player& player, std::string_view device);
/// Null when the device has no account.
[[nodiscard]] Player* playerOfDevice(Call& call, std::string_view device);

/// Lets the first device that asks for this account have it.
void offerToAnyDevice(Player& player);
[[nodiscard]] bool awaitsDevice(Player& player);

} // namespace torva::server
