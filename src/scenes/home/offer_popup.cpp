/*
 * Shows a purchase offer as a picture with a press area over it. If the bonus can be claimed, the
 * press claims it, and the area then turns grey and stops taking touches. If not, the press closes
 * the popup and opens the shop at its pay page.
 */
#include "scenes/home/offer_popup.hpp"

#include "core/scene_manager.hpp"
#include "platform/tween.hpp"
#include "scenes/common/charge_bonus.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

namespace torva::home {
namespace {

constexpr Size popupSize{496, 266};

void claim(Node area, Action onClaimed) {
    claimChargeBonus(gm().visit(), [area, onClaimed = std::move(onClaimed)] {
        onClaimed();
        area.setEffect(effect::grayscale());
        setTouchFlag(area, false);
    });
}

void goToStore(Popup popup) {
    popup.remove();
    gm().setView("mode_shop", Record::map({{"shopType", "pay"}}));
}

} // namespace

void openOfferPopup(const PurchaseOffer& offer, Action onClaimed) {
    const Popup popup =
        makePopupPresentWindow({.position = screen::center, .width = popupSize.width, .height = popupSize.height});
    setImage(popup, offer.popupImage);
    // The area covers the whole popup, so a press counts wherever it lands, and its alpha of 0.01
    // leaves the picture visible.
    const Shape area = newRect(popup, popupSize.width, popupSize.height).filled(white.withAlpha(0.01)).named("offer");
    if (offer.claimable) {
        flashing(area);
        // onClaimed is passed on only here: going to the shop does not count as a claim.
        Push(area, [area, onClaimed = std::move(onClaimed)] { claim(area, onClaimed); });
    } else {
        Push(area, [popup] { goToStore(popup); });
    }
    newCornerBackButton(popup, [popup] { tween::fadeOutAndRemove(popup, 100); });
    tween::from(popup, {.time = 200, .alpha = 0});
}

} // namespace torva::home
