#pragma once

#include "base/record.hpp"
#include "localserver/frame/forward.hpp"

#include <string_view>

/// What the earlier unions tell the world chat, whose user card shows an author's union.
namespace torva::server::old {

/// The union that `member` belongs to, as the chat's user card shows it to the caller (`guildData`); absent when the
/// member is in none.
[[nodiscard]] Record unionCardOf(Call& call, Player& member);

/// The sample union of that name, as the chat's user card shows it to the caller; absent when there is none.
[[nodiscard]] Record unionCardNamed(Call& call, std::string_view name);

/// The number of the caller's union, 0 while it is in none.
[[nodiscard]] int callersUnion(Call& call);

} // namespace torva::server::old
