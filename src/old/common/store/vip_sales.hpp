#pragma once

#include <string_view>

/// The earlier VIP notice and its pages: the player's VIP level with a gauge of VIP points from "gemshop.php", and the
/// benefits of each level from "merit.php", with a way to the gem purchase.
namespace torva::old {

inline constexpr int topVipLevel = 15;

/// Shows the message with a button that opens the VIP page of that level.
void makeVipSales(std::string_view message, int vipLevel);

} // namespace torva::old
