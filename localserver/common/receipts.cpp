/*
 * Grants a store purchase at most once per transaction identifier, using the store's "receipt"
 * record of that identifier as the mark.
 */
#include "localserver/common/receipts.hpp"

#include "base/receipt.hpp"
#include "localserver/handler.hpp"

#include <fmt/format.h>

namespace torva::server {

Refused redeemReceipt(Call& call, std::string_view product, bool onSale, const std::function<void()>& grant) {
    if (call.has("receipt")) {
        const std::string proof = call.text("receipt");
        const std::string signature = call.text("signature");
        const auto purchase = receipt::read(proof);
        const bool genuine = purchase && (signature == "0" || signature == receipt::signatureOf(proof));
        // The dot keeps a longer name from matching: for product "gem1", "app.gem1" passes and
        // "app.biggem1" does not.
        if (!genuine || !purchase->productIdentifier.ends_with(fmt::format(".{}", product)))
            return Refusal{"購入情報を確認できませんでした"};
        Record entry = call.store().open("receipt", purchase->transactionIdentifier);
        if (entry["uid"].present()) return std::nullopt;
        // Marked before `grant` runs. A later request with the same transaction finds the uid
        // present and returns success above, whichever player sends it.
        entry.set("uid", call.player().uid());
    } else if (!call.testPurchases()) {
        return Refusal{"購入情報を確認できませんでした"};
    } else if (!onSale) {
        return Refusal{"これ以上購入できません"};
    }
    grant();
    call.player().announce({EventKind::Paid});
    return std::nullopt;
}

Record paidProduct(const Call& call) {
    const auto purchase = receipt::read(call.text("receipt"));
    return purchase ? Record(purchase->productIdentifier) : Record();
}

} // namespace torva::server
