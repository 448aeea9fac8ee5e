#pragma once

#include "localserver/frame/answer.hpp"

#include <functional>

/// The proof of payment that a store purchase carries, which the live and the earlier shops both honour.
namespace torva::server {

class Call;

/// Checks the request's proof of payment for the product whose store identifier ends in "." and `product`, and runs
/// `grant` and announces the payment (`EventKind::Paid`) unless that receipt has been honoured before, which succeeds
/// with nothing granted. A request without a receipt is a test purchase, granted only by a server that honours them
/// and only while `onSale`.
[[nodiscard]] Refused redeemReceipt(Call& call, std::string_view product, bool onSale,
                                    const std::function<void()>& grant);
/// The store product that the request's receipt names; absent without one.
[[nodiscard]] Record paidProduct(const Call& call);

} // namespace torva::server
