#pragma once

#include "base/record.hpp"

#include <optional>

namespace torva::home {

/// The bonus that a purchase in the store brings: the first purchase's, a limited pack's, or both.
struct PurchaseOffer {
    std::string buttonImage;
    std::string popupImage;
    bool limited = false;
    bool flashes = false;
    bool claimable = false;
};

[[nodiscard]] std::optional<PurchaseOffer> purchaseOfferFor(const Record& user);

} // namespace torva::home
