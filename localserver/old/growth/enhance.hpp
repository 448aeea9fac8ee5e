#pragma once

#include "localserver/handler.hpp"

/// What the remodel boards and the limit breaks add to an earlier unit, kept in the account's feature state
/// "enhance" by the unit's `pid`: `boards` (board → cell → 1 once bought) and `plus` (status number → the limit
/// break's plus value).
namespace torva::server::old {

inline constexpr std::string_view remodelData = "old/growth/remodel.json";

/// By status type, what the unit's bought cells add.
[[nodiscard]] Record remodelShare(Call& call, Player& player, std::int64_t pid);
/// By status type, what its limit breaks add.
[[nodiscard]] Record breakShare(Call& call, Player& player, std::int64_t pid);
/// By status number, {exp: plus value}, as the scenes read `strengthen_list`.
[[nodiscard]] Record strengthenList(Player& player, std::int64_t pid);
/// The unit's `status` and `statusDetail` as the unit list gives them, both shares among them.
[[nodiscard]] Record enhancedStatus(Call& call, Player& player, std::int64_t pid);

} // namespace torva::server::old
