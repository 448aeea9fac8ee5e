#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

#include <optional>
#include <vector>

/// The earlier head bar's values: the status load that sets the account's balances, their redraw with a counting
/// animation, and the tick that asks for stamina as it comes back and shows the time to the next point.
namespace torva::old {

/// Asks "playerdata_proc.php" for the account's status. A reply that is refused or carries no `money` changes
/// nothing; any other sets the balances, the level, the story and the flags, restarts the tick and, when asked,
/// redraws the head bar.
void setTopValue(bool redraw = true);

/// For `Request::files`: after a success, asks for the status as `setTopValue` does, so that what the request paid
/// or earned in balances is filed also when its sender has gone by the time the reply comes.
void setTopValueOnSuccess(const Reply& reply);

/// The head bar's refresh after a purchase: asks quietly for the player's figures (111), files each record of its
/// `items`, so that the counts of what was bought reach the user record, takes the name, the level and the
/// experience, and redraws the balances. A refused or undecodable reply changes nothing.
void makeGlobalMenuUpdate();

/// Takes the balances that a reply gave as `MONEY` and `GEM`, and files them into the records of the coin (10001)
/// and the crystals (10002), against which prices are tested: a purchase that the item replies do not tell of (a
/// refill, an exchange, a store credit) leaves no stale count. An absent balance leaves its value and record alone.
/// Every change of `MONEY` or `GEM` goes through here.
void takeBalances(std::optional<double> money, std::optional<double> gem);

/// Redraws the head bar's three values; does nothing while no head bar shows.
void drawTopValue(std::optional<double> money, std::optional<double> gem, std::optional<double> stamina,
                  std::optional<double> staminaMax);

/// The number of steps, and the milliseconds between them, in which a count runs from one value to another.
[[nodiscard]] int countSteps(double difference);
/// The values that a count shows, one a step, the last of them the new value.
[[nodiscard]] std::vector<double> countValues(double from, double to);

/// One tick: brings the earlier clock up to date, asks for stamina when the next point is due and shows the time left.
void TimeFnction();
/// Whether the tick runs.
[[nodiscard]] bool ticking();

/// The seconds of one point of stamina when the status gives none.
inline constexpr double defaultRecoveryInterval = 360;
inline constexpr double tickMs = 990;

} // namespace torva::old
