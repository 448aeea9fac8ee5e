#pragma once

#include "platform/owner.hpp"
#include "scenes/home/rules/purchase_offer.hpp"

namespace torva::home {

/// Shows the offer. A press claims its bonus when that is due, and otherwise leads to the store.
void openOfferPopup(const PurchaseOffer& offer, Action onClaimed);

} // namespace torva::home
