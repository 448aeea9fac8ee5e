#pragma once

#include "core/request.hpp"
#include "platform/device.hpp"

/// The requests of the way into the game.
namespace torva::title {

/// The login's "os" of both generations' titles: 1 Android, 2 iOS, 3 another system, 4 the simulator.
[[nodiscard]] int systemNumber(const device::Information& device);
/// The device report of both generations' titles under the code of each, whose texts can add no item of their own.
[[nodiscard]] Request deviceReport(int code, const device::Information& device, std::int64_t uid);

/// Whether the server has let the player in, and said under which number.
[[nodiscard]] bool loggedIn(const Reply& reply);
/// A reply that is `loggedIn` sets and saves the account number; any other leaves it alone.
void requestLogin(Owner owner, OnReply onReply);
void reportDevice();
void reportPushPlayer(std::string_view playerId);

void registerName(Owner owner, std::string_view name, OnReply onReply);
void registerPrologueName(Owner owner, std::string_view name, OnReply onReply);

/// Gives up the interrupted run, and files what it had gathered. Maintenance counts as an unreadable reply.
void retreatFromStage(Owner owner, OnReply onReply);
/// The saved account number of the generation that shows when it is sent is cleared unless the server refuses: the
/// start-over of each generation.
void deleteAccount(Owner owner, OnReply onReply);

} // namespace torva::title
