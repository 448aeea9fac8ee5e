#pragma once

#include <cstdint>

namespace torva::server {
class Player;
}

namespace torva::server::old {

/// Counts a store purchase of `amount` crystals toward the purchase-bonus campaigns: the total, this day's and this
/// week's charge, and the first purchase, whose bonus then waits to be claimed. A purchase of no crystals (a pack of
/// other goods) is a first purchase still.
void recordCharge(Player& player, std::int64_t amount);

} // namespace torva::server::old
