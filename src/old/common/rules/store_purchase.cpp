/*
 * Matches a store transaction to the price list, reads the quantity that its receipt earns, builds
 * the row sent to the server and limits the balance. The match feeds the row: an id above 0 makes
 * it an accepted purchase, and that choice sets most of the other columns.
 */
#include "old/common/rules/store_purchase.hpp"

#include "base/strings.hpp"
#include "core/request_layer.hpp"

namespace torva::old {

ProductMatch matchProduct(const Record& priceList, std::string_view productIdentifier) {
    ProductMatch best;
    for (const Record& entry : priceList.values()) {
        const std::string pid = entry["pid"].text();
        // An empty pid occurs in every string and would match any product.
        if (pid.empty() || productIdentifier.find(pid) == std::string_view::npos) continue;
        const bool equal = pid == productIdentifier;
        const bool bestEqual = best.pid == productIdentifier;
        // An exact match is never replaced, and among partial ones only a longer pid takes over.
        // For "pack10", an earlier "pack1" gives way to "pack10", and a later "pack1" is skipped.
        if (best.id != 0 && (bestEqual || (!equal && pid.size() <= best.pid.size()))) continue;
        best = {entry["id"].integer(), entry["addQty"].number(), pid};
    }
    return best;
}

bool receiptIsJson(std::string_view deviceCase) {
    return deviceCase == "Google" || deviceCase == "ausp";
}

double receiptQuantity(const Record& priceList, const Record& receipt) {
    // The state must be there as a number before it is compared, so that a missing one does not
    // pass for 0.
    if (!receipt["purchaseState"].asNumber() || receipt["purchaseState"].number() != 0) return 0;
    const std::string product = receipt["productId"].text();
    for (const Record& entry : priceList.values())
        if (!product.empty() && entry["pid"].text() == product) return entry["addQty"].number();
    return 0;
}

Record purchaseRecord(const Record& transaction, const ProductMatch& match, const PurchaseContext& context) {
    const bool accepted = match.id > 0;
    const bool json = receiptIsJson(context.deviceCase);
    const Record receipt = json ? Record::parse(transaction["receipt"].text()) : Record();
    const std::string receiptText = transaction["receipt"].text();

    Record row = Record::map({{"mid", context.aid}});
    // JSON receipts identify an accepted purchase by orderId and a refused one by nonce; other
    // kinds use the transaction's identifier in both cases.
    if (json)
        row.set("pid", receipt[accepted ? "orderId" : "nonce"]);
    else
        row.set("pid", transaction["identifier"]);
    if (accepted) row.set("opid", match.pid);
    row.set("inappid", accepted ? match.id : 0);
    row.set("case", accepted ? 1 : -1);
    // Only an accepted JSON receipt has its "_" turned into "*", and this must come before the
    // escaping.
    row.set("data", escape(accepted && json ? replaceAll(receiptText, "_", "*") : receiptText));
    // For amazon the signature column carries the whole transaction, except for an accepted
    // purchase in the simulator, which sends the plain signature.
    const bool wholeTransaction = context.deviceCase == "amazon" && (!accepted || !context.simulator);
    row.set("sig", escape(wholeTransaction ? transaction.json() : transaction["signature"].text()));
    row.set("state", 10);
    row.set("created", context.time);
    return row;
}

std::optional<double> creditedBalance(double balance, double amount) {
    const double after = balance + amount;
    if (after < 0) return std::nullopt;
    // 9,999,990 plus 20 is held at 9,999,999.
    return std::min(after, mostDiamonds);
}

} // namespace torva::old
