#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// What the earlier shop decides without the display: the tab to open, the lineups, and what the holdings pay for.
namespace torva::old::commerce {

enum class ShopTab { Normal = 1, Limit = 2, Charge = 3, Campaign = 4 };

/// `tabsend` 1, 2 or 3 opens that tab, any other post the limited one; a switch that carried no post the charge tab.
[[nodiscard]] ShopTab entryTab(const std::optional<Record>& post);
/// Where the back button leads: the base, or the gacha when its lesson sent the player short of a draw's cost
/// (`backScene` "mode_gacha").
[[nodiscard]] std::string wayBack(const std::optional<Record>& post);

/// The items that pay a crystal price together.
inline constexpr int crystalItem = 10002;
inline constexpr int secondCrystalItem = 11002;
inline constexpr int refresherItem = 10006;

/// What the player holds toward a price in this currency: both crystal items for a crystal price.
[[nodiscard]] double heldToward(int currency, const Record& user);
/// The largest count that the holdings pay for; 0 when they do not cover one.
[[nodiscard]] int largestCount(int currency, double unitPrice, const Record& user);

/// The count controls of the permanent shop's window.
enum class CountStep { MinusTen, MinusOne, PlusOne, PlusTen, Max };
[[nodiscard]] int stepCount(int count, CountStep step, int largest);

/// The records of a tab, in the order shown.
[[nodiscard]] std::vector<Record> byOrder(const Record& table, std::string_view field = "order");
/// The limited lineup: the renovation records that the reply offers with `canBuy` 1.
[[nodiscard]] std::vector<Record> limitedLineup(const Record& renovates, const Record& refreshShop);
/// The packs on sale now with purchases left.
[[nodiscard]] std::vector<Record> packsOnSale(const Record& gifts, const Record& giftState, double now);

/// The refresh button shows while more than five minutes remain until the renewal.
[[nodiscard]] bool showsRefresh(double refreshTime, double now);

/// Applies a reply's `new_items`: each `item_no` gets `num` = `new_qty`, a missing record is made with `no`.
void updateItem(Record& user, const Record& reply);

} // namespace torva::old::commerce
