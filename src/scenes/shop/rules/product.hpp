#pragma once

#include "base/record.hpp"

/// What the counters sell for the game's own currencies. Each counter's rows have a shape of their own; the cards and
/// the confirmation know only `Product`.
namespace torva::shop {

/// The numbers are those of the icons, and 0 for an avatar.
enum class ProductKind { Avatar, Chara, Fairy, Equip, Dinner, Item, Gem };

struct Price {
    int item = 0;
    double amount = 0;
};

struct Product {
    ProductKind kind = ProductKind::Item;
    Record no;
    double quantity = 0; ///< Shown on the icon; 0 for units.
    Record record;       ///< A sample, for the icon.
    Price price;         ///< Of one.
    int maxCount = 1;    ///< In one purchase.
};

[[nodiscard]] Product medalProduct(const Record& row);
[[nodiscard]] Product exchangeProduct(const Record& row);
[[nodiscard]] Product eventProduct(const Record& row);
[[nodiscard]] Product coinTradeProduct(const Record& row);
[[nodiscard]] Product glowProduct(const Record& row);
[[nodiscard]] Product charaProduct(const Record& row);

/// What the user record can put towards a price in that item: paid crystals count with the free ones.
[[nodiscard]] double spendable(const Record& user, int item);

/// The rows of the coin trade's table that this period has on sale.
[[nodiscard]] std::vector<Record> coinTradeLineup(const Record& listing);
/// Lowest `order` first.
[[nodiscard]] std::vector<Record> inShelfOrder(const Record& rows);
/// Without repeats, in the order in which they first come.
[[nodiscard]] std::vector<int> distinctCurrencies(const Record& items);

inline constexpr int allClasses = 0;
[[nodiscard]] bool isOwned(const Record& charaRow);
/// The character shop's rows of one class, those already owned last.
[[nodiscard]] std::vector<Record> charaLineup(const Record& rows, const Record& charaMaster, int classType);

} // namespace torva::shop
