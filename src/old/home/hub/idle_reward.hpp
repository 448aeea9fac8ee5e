#pragma once

#include "platform/owner.hpp"

/// The earlier idle reward: what the squad earned on the battlefield while the player was away.
namespace torva::old::home {

/// Starts the wait of `houtiSec` seconds (60 when unset) when none runs; claims nothing.
void armIdleReward();

/// Claims the reward for that many minutes at once. The long presentation shows for 60 minutes or more while
/// `nonLoginHoutiMin` is above 0, read as the reward is called; otherwise a notice of the gains.
void claimIdleRewardNow(Owner owner, int minutes);

/// After the login bonus: the minutes away, above 1, are claimed; either way they are cleared.
void handOffIdleReward(Owner owner);

} // namespace torva::old::home
