#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The receipts of the desktop store, which the local server reads. No money stands behind them, so the signature is
/// a checksum against damage and no secret. Neither text holds a character that a request string reserves.
namespace torva::receipt {

struct Purchase {
    std::string productIdentifier;
    std::string transactionIdentifier;
};

[[nodiscard]] std::string write(const Purchase& purchase);
[[nodiscard]] std::string signatureOf(std::string_view receipt);
/// Nothing when the text is no receipt or was altered.
[[nodiscard]] std::optional<Purchase> read(std::string_view receipt);

} // namespace torva::receipt
