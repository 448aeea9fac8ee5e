#include "base/receipt.hpp"

#include "base/strings.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace torva::receipt {

std::string write(const Purchase& purchase) {
    const std::string body = fmt::format("{}~{}", purchase.productIdentifier, purchase.transactionIdentifier);
    return fmt::format("{}~{}", body, signatureOf(body));
}

std::string signatureOf(std::string_view receipt) {
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (const unsigned char byte : receipt)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::optional<Purchase> read(std::string_view receipt) {
    const auto fields = explode("~", receipt);
    if (fields.size() != 3) return std::nullopt;
    Purchase purchase{fields[0], fields[1]};
    if (write(purchase) != receipt) return std::nullopt;
    return purchase;
}

} // namespace torva::receipt
