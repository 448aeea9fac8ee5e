#pragma once

#include "core/request.hpp"

/// The requests of the way into the game.
namespace torva::title {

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
