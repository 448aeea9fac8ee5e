/*
 * Keeps the transactions as one saved map, which each call reads whole, changes in one entry and
 * writes back.
 */
#include "core/pending_purchases.hpp"

#include "core/saved_files.hpp"
#include "core/settings.hpp"

namespace torva {

void iapDataFunc(PendingPurchase operation, const Record& transaction) {
    if (!setting().iapDataCheckFlag) return;
    constexpr std::string_view file = "idata";
    Record pending = loadSavedRecord(file);
    // Without a usable map in the file, begin with an empty one.
    if (!pending.isMap()) pending = Record::map();
    pending.set(transaction["identifier"].text(), operation == PendingPurchase::Save ? transaction : Record());
    saveRecord(file, pending);
}

} // namespace torva
