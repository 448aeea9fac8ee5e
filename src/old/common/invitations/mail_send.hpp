#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <functional>

/// The earlier view for writing a short message to another player, and the server-time window check.
namespace torva::old {

/// The input page in `page` and a close button in `close`, for the recipient's `id`. The message goes into the
/// server's `mails` table form-encoded, so that nothing typed can change the record's fields. Closing empties both
/// groups.
void messageSendFunc(Group page, Group close, const Record& recipient);

/// The small text button of the confirmation page; the caller adds the press.
Group makeFreeButton(Group parent, std::string_view label, Color color = white);

/// Asks the server for its time; calls back whether it lies within start and end, both included. A time of 0, one 60
/// seconds or more behind the earlier clock, or a reply that is no number is a network error.
void checkRaidTime(Owner owner, double start, double end, std::function<void(bool)> onChecked);

/// The longest message, in characters.
inline constexpr int mostMessageCharacters = 100;
/// Whether the server's time may be taken, given the earlier clock.
[[nodiscard]] bool serverTimeUsable(double serverTime, std::optional<double> clock);

} // namespace torva::old
