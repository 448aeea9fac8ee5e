#pragma once

#include "localserver/frame/forward.hpp"

#include <string>
#include <string_view>

/// An account belongs to one device. The identifier is the key to the account, so only its hash is kept.
namespace torva::server {

inline constexpr const char* movedAway = "このアカウントは別の端末に引き継がれました";

/// What is stored in place of the identifier.
[[nodiscard]] std::string deviceKey(std::string_view device);

/// A device has one account of each generation: any other of the player's generation that it had is left without a
/// device.
void bindDevice(Player& player, std::string_view device);
[[nodiscard]] bool isBoundTo(Player& player, std::string_view device);
/// Whether the account was on that device and has moved to another.
[[nodiscard]] bool hasLeft(Player& player, std::string_view device);
/// Null when the device has no account of that generation.
[[nodiscard]] Player* playerOfDevice(Call& call, std::string_view device, bool earlier = false);

/// Lets the first device that asks for this account have it.
void offerToAnyDevice(Player& player);
/// Binds a ready-made account to its device, or offers it to the first that asks when it names none.
void bindOrOffer(Player& player, std::string_view device);
[[nodiscard]] bool awaitsDevice(Player& player);

} // namespace torva::server
