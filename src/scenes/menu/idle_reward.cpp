/*
 * Claims the reward for time away, or only arms the timer for a later claim. The length of the
 * absence chooses between a toast and the welcome-back presentation.
 */
#include "scenes/menu/idle_reward.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/idle_claim.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/welcome_back.hpp"
#include "toolkit/toast.hpp"

namespace torva::menu {
namespace {

struct IdleInterval {
    Timer timer;
};

/// No scene loads the tables of the greetings and the figures, so the presentation fetches them when it needs them.
void welcomeBack(Record reward, int minutes) {
    // The minutes travel to the presentation inside the reward record.
    reward.set("min", minutes);
    const std::vector<std::string> tables{"role_info_master", "role_resource_master"};
    // When either table is missing, both are loaded first and the presentation waits for the
    // reply.
    if (_getMaster(tables[0]).present() && _getMaster(tables[1]).present()) return newHoutiEffect(reward);
    loadMasterTables(Owner::application(), tables, [reward](const Reply&) { newHoutiEffect(reward); });
}

void claimReward(int minutes) {
    // Decided once, before sending, so that the flag in the request and the way the reply is shown
    // agree.
    const bool presented = idle::welcomedBack(minutes);
    requestIdleReward(Owner::application(), minutes, !presented, [minutes, presented](const Reply& reply) {
        // A refused claim ends silently, with neither menu update nor message.
        if (reply.refused()) return;
        makeGlobalMenuUpdate();
        if (presented)
            welcomeBack(reply.data(), minutes);
        else
            newInfomation(idle::gainsText(reply));
    });
}

} // namespace

bool newHoutiProc(int minutes, IdleClaim claim) {
    if (!idle::mayClaim()) return true;
    if (claim == IdleClaim::Now)
        claimReward(minutes);
    else
        idle::armInterval(perRun<IdleInterval>().timer);
    return false;
}

} // namespace torva::menu
