#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The rules of the earlier invite window: its reward rows, its members and the toasts of their refusals.
namespace torva::old {

/// The reward rows in the order they show: ready count and level rewards, those in progress, those claimed.
[[nodiscard]] std::vector<Record> inviteRewardRows(const Record& list);
/// How far the rewards' and the members' lists scroll: four rows of 70 show at once.
[[nodiscard]] double inviteListRange(std::size_t rows);
/// The claim's `type`: "okcnt" for a count reward, "oklv" for a level reward; none for a row that is neither.
[[nodiscard]] std::optional<std::string> rewardClaimType(const Record& row);
/// Whether the tick stands after a reply: `auto` 1 shows it, any other `auto` removes it, none leaves it.
[[nodiscard]] bool autoTicked(bool before, const Record& reply);

/// Whether a claim, a mail or a removal was done: its `result` is "ok".
[[nodiscard]] bool inviteDone(const Record& reply);

/// The text number of the toast for a refused mail: 600050 when the server refused the mail, else 0 (the network).
[[nodiscard]] int mailRefusalText(const Record& reply);
/// The text number of the toast for a refused removal: 600055 for "login", 600056 for "lv", else 0 (the network).
[[nodiscard]] int removalRefusalText(const Record& reply);

} // namespace torva::old
