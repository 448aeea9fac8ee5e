/*
 * Asks whether to pay for a continue and passes the outcome to the answer: false when the player
 * cancels or the request fails, true once it succeeds.
 */
#include "scenes/battle/continue_offer.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "scenes/battle/requests.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/toast.hpp"

namespace torva::battle {

void offerContinue(Owner owner, int cost, std::function<void(bool)> answer) {
    const Action decline = [answer] { answer(false); };
    // A balance equal to the cost is enough; one crystal less declines without opening a window.
    if (USER_DATA()["totalDia"].number() < cost) return decline();
    const OnReply onReply = [answer](const Reply& reply) {
        if (reply.ok())
            makeGlobalMenuUpdate(MenuRedraw::None);
        else
            makeNotice(reply.errorText());
        answer(reply.ok());
    };
    costCheckWindow(owner, ITEM_NO_DIA_FREE, cost, continueQuestion(cost),
                    [=](int) { requestContinue(owner, onReply, decline); }, {.bgCancel = true, .cancelFunc = decline});
}

} // namespace torva::battle
