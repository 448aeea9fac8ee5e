#include "scenes/menu/idle_reward.hpp"

#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/welcome_back.hpp"
#include "toolkit/toast.hpp"

namespace torva::menu {
namespace {

constexpr int longAbsenceMinutes = 60;
constexpr double defaultIntervalSeconds = 60;

struct IdleInterval {
    Timer timer;
};

bool hasAccount() {
    return !USER_DATA()["uid"].is(-1) && USER_DATA()["items"].present() && UID().value_or(0) >= 1;
}

void armInterval() {
    Timer& timer = perRun<IdleInterval>().timer;
    const double seconds = APPMASTERS()["houtiSec"].number();
    if (!timer.active())
        timer = after(Owner::application(), 1000 * (seconds > 0 ? seconds : defaultIntervalSeconds), [] {});
}

std::string gainsText(const Reply& reply) {
    std::string text = "編成ユニットが戦場で\n";
    if (reply["newCoin"].present()) text += " コイン:" + reply["getCoin"].text();
    if (reply["getExp"].present()) text += " EXP:" + reply["getExp"].text();
    return text + " 獲得";
}

/// No scene loads the tables of the greetings and the figures, so the presentation fetches them when it needs them.
void welcomeBack(Record reward, int minutes) {
    reward.set("min", minutes);
    const std::vector<std::string> tables{"role_info_master", "role_resource_master"};
    if (_getMaster(tables[0]).present() && _getMaster(tables[1]).present()) return newHoutiEffect(reward);
    loadMasterTables(Owner::application(), tables, [reward](const Reply&) { newHoutiEffect(reward); });
}

void claimReward(int minutes) {
    const bool presented = minutes >= longAbsenceMinutes && USER_DATA()["nonLoginHoutiMin"].number() > 0;
    requestIdleReward(Owner::application(), minutes, !presented, [minutes, presented](const Reply& reply) {
        if (reply.refused()) return;
        makeGlobalMenuUpdate();
        if (presented)
            welcomeBack(reply.data(), minutes);
        else
            newInfomation(gainsText(reply));
    });
}

} // namespace

bool newHoutiProc(int minutes, IdleClaim claim) {
    LoadMasterData(Owner::application(), [] { maintenanceCheck(); });
    loading::stopFunc();
    if (!hasAccount()) return true;
    if (claim == IdleClaim::Now)
        claimReward(minutes);
    else
        armInterval();
    return false;
}

} // namespace torva::menu
