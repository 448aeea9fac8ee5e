/*
 * Writes a purchase as JSON with a checksum over its other fields, and reads one by writing it
 * anew and comparing the whole text.
 */
#include "base/receipt.hpp"

#include "base/record.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace torva::receipt {

std::string write(const Purchase& purchase) {
    Record fields = Record::map(
        {{"orderId", purchase.transactionIdentifier}, {"productId", purchase.productIdentifier}, {"purchaseState", 0}});
    // Computed before `nonce` exists, so the checksum does not cover itself; `set` then adds it as
    // the last key.
    fields.set("nonce", signatureOf(fields.json()));
    return fields.json();
}

std::string signatureOf(std::string_view receipt) {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    // `unsigned char` keeps bytes above 127 from widening to negative values.
    for (const unsigned char byte : receipt)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::optional<Purchase> read(std::string_view receipt) {
    const Record fields = Record::parse(receipt);
    Purchase purchase{fields["productId"].text(), fields["orderId"].text()};
    // The comparison also refuses extra fields and another order of the keys.
    if (write(purchase) != receipt) return std::nullopt;
    return purchase;
}

} // namespace torva::receipt
