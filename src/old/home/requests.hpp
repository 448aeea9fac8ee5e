#pragma once

#include "core/request.hpp"
#include "platform/device.hpp"

/// The earlier title's requests.
namespace torva::old::home {

/// Whether the earlier login let the player in: a reply that is no refusal and names an account.
[[nodiscard]] bool loggedIn(const Reply& reply);
/// A reply that is `loggedIn` sets `UID`, `AID` and the saved account number; any other leaves them alone.
void requestLogin(Owner owner, OnReply onReply);

/// The device report, whose texts can add no item of their own.
[[nodiscard]] Request deviceReport(const device::Information& device, std::int64_t uid);
void reportDevice();
void reportPushPlayer(std::string_view playerId);

} // namespace torva::old::home
