#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <string_view>

/// The rules of the earlier store purchase: which price-list entry a store transaction bought, what it credits, the
/// record that the server keeps of it, and the balance after a credit.
namespace torva::old {

/// The price-list entry that a transaction bought; `id` 0 when none matched.
struct ProductMatch {
    int id = 0;
    double quantity = 0;
    std::string pid;
};

/// The entry whose `pid` equals the product identifier, else the one with the longest `pid` that occurs in it, so
/// that "pack1" does not take a purchase of "pack10". One entry is matched, and one entry's quantity credited.
[[nodiscard]] ProductMatch matchProduct(const Record& priceList, std::string_view productIdentifier);

/// The store kinds whose receipt is itself JSON with `orderId`, `productId`, `purchaseState` and `nonce`.
[[nodiscard]] bool receiptIsJson(std::string_view deviceCase);

/// For those kinds the receipt decides: nothing unless its `purchaseState` is 0, else the quantity of the entry that
/// its `productId` names.
[[nodiscard]] double receiptQuantity(const Record& priceList, const Record& receipt);

struct PurchaseContext {
    std::string deviceCase;
    bool simulator = false;
    Record aid;
    Record time;
};

/// The row of the server's `products` table for a transaction: accepted with the match, refused when its `id` is 0.
/// The transaction is a record with `identifier`, `productIdentifier`, `receipt` and `signature`.
[[nodiscard]] Record purchaseRecord(const Record& transaction, const ProductMatch& match,
                                    const PurchaseContext& context);

/// The balance after a credit, held at the top; nothing when it would fall below 0.
[[nodiscard]] std::optional<double> creditedBalance(double balance, double amount);
inline constexpr double mostDiamonds = 9'999'999;

/// Only these replies of the older table service say that a row was written; anything else is a failure.
inline constexpr std::string_view rowInserted = "INSERT";
inline constexpr std::string_view rowUpdated = "UPDATE";
/// The answer to a purchase record whose credit the server has written already: settled, with nothing to credit.
inline constexpr std::string_view rowSettled = "DONE";

} // namespace torva::old
