/*
 * Chooses the offer from two progress numbers in the user record. A running limited pack goes
 * before the first purchase's bonus, and takes the "mix" images while that bonus is still open.
 */
#include "scenes/home/rules/purchase_offer.hpp"

#include "scenes/common/charge_bonus.hpp"

#include <fmt/format.h>

namespace torva::home {
namespace {

PurchaseOffer limitedOffer(const Record& user, bool withFirstBonus) {
    const Record art = user["chargeData"];
    const bool paid = user["limitpayFlag"].number() > 0;
    return {.buttonImage = fmt::format("image/document/charge/{}.png",
                                       art[withFirstBonus ? "image_home_mix" : "image_home"].text()),
            .popupImage =
                fmt::format("image/document/pops/{}.png", art[withFirstBonus ? "image_pop_mix" : "image_pop"].text()),
            .limited = true,
            .flashes = paid,
            .claimable = paid};
}

} // namespace

std::optional<PurchaseOffer> purchaseOfferFor(const Record& user) {
    const double firstpay = user["firstpay"].number();
    const double limitpay = user["limitpay"].number();
    const bool firstBonusOpen = firstpay < firstBonusClaimed;
    if (limitpay >= 1 && limitpay < limitedBonusClaimed) {
        // Without its art the limited pack gives no offer at all, even when the first bonus is
        // open.
        if (user["chargeData"].absent()) return std::nullopt;
        return limitedOffer(user, firstBonusOpen);
    }
    if (!firstBonusOpen) return std::nullopt;
    // A firstpay of 0 gives a still button that only leads to the store; at 1 it flashes and the
    // bonus can be claimed.
    return PurchaseOffer{.buttonImage = "image/ui/first_chargebutton.png",
                         .popupImage = "image/document/pops/first_charge.png",
                         .flashes = firstpay != 0,
                         .claimable = firstpay == 1};
}

} // namespace torva::home
