/*
 * Decides from the user record whether a payment bonus is due, and claims it from the server.
 */
#include "scenes/common/charge_bonus.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "protocol/shop.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

using RequestCode = protocol::shop::Code;

} // namespace

void noteFirstPayment() {
    if (!USER_DATA()["firstpay"].is(firstBonusClaimed)) USER_DATA().set("firstpay", 1);
}

// A limitpay above 0 and below 100 means a running campaign, and firstpay is then not looked at.
// At 0 or 100 the first purchase counts: a firstpay of 1 is due, 0 and 2 are not.
bool chargeBonusDue(const Record& user) {
    if (const double limitpay = user["limitpay"].number(); limitpay > 0 && limitpay < limitedBonusClaimed)
        return user["chargeData"].present() && user["limitpayFlag"].number() > 0;
    const double firstpay = user["firstpay"].number();
    return firstpay != 0 && firstpay < firstBonusClaimed;
}

void claimChargeBonus(Owner owner, Action onClaimed) {
    // The request belongs to the application and only onClaimed is bound to `owner`, so the record
    // is updated even when the owner has gone.
    send(Owner::application(), Request{RequestCode::ChargeBonus}.trailingSeparator(),
         [claimed = owner.bind(std::move(onClaimed))](const Reply& reply) mutable {
             if (reply.refused()) return makeNoticeWindow(reply.errorText());
             // Written before claimed(), so that a callback which asks chargeBonusDue gets false.
             USER_DATA().set("firstpay", firstBonusClaimed);
             USER_DATA().set("limitpay", limitedBonusClaimed);
             claimed();
             makeNoticeWindow("チャージボーナスを獲得しました");
         });
}

void payout() {
    if (chargeBonusDue(USER_DATA())) claimChargeBonus();
}

} // namespace torva
