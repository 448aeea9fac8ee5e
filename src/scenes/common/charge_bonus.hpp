#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// The bonus for paying in the store: that of the first purchase, or that of a limited campaign.
namespace torva {

// The last values of the user record's `firstpay` and `limitpay`.
inline constexpr int firstBonusClaimed = 2;
inline constexpr int limitedBonusClaimed = 100;

/// Makes the first purchase's bonus due, unless it has been claimed.
void noteFirstPayment();

/// A running campaign decides alone; the first purchase's bonus waits meanwhile.
[[nodiscard]] bool chargeBonusDue(const Record& user);

/// Asks the server for the bonus and shows the outcome as a toast.
void claimChargeBonus(Owner owner = {}, Action onClaimed = {});
/// Claims the bonus if one is due.
void payout();

} // namespace torva
