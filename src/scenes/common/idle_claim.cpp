/*
 * Answers the questions around an idle claim from USER_DATA and the app master, and keeps no state
 * of its own; the interval lives in the caller's timer.
 */
#include "scenes/common/idle_claim.hpp"

#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"

namespace torva::idle {
namespace {

constexpr int longAbsenceMinutes = 60;
constexpr double defaultIntervalSeconds = 60;

// All three must hold: a uid other than -1, an items record, and a UID of at least 1, where a
// missing one counts as 0.
bool hasAccount() {
    return !USER_DATA()["uid"].is(-1) && USER_DATA()["items"].present() && UID().value_or(0) >= 1;
}

} // namespace

bool mayClaim() {
    LoadMasterData(Owner::application(), [] { maintenanceCheck(); });
    loading::stopFunc();
    return hasAccount();
}

bool welcomedBack(int minutes) {
    return minutes >= longAbsenceMinutes && USER_DATA()["nonLoginHoutiMin"].number() > 0;
}

std::string gainsText(const Reply& reply) {
    std::string text = "編成ユニットが戦場で\n";
    if (reply["newCoin"].present()) text += " コイン:" + reply["getCoin"].text();
    if (reply["getExp"].present()) text += " EXP:" + reply["getExp"].text();
    return text + " 獲得";
}

void armInterval(Timer& timer) {
    const double seconds = APPMASTERS()["houtiSec"].number();
    // The callback is empty because only the timer's being active matters. A houtiSec of 90 gives
    // 90000 ms; zero or less gives 60000.
    if (!timer.active())
        timer = after(Owner::application(), 1000 * (seconds > 0 ? seconds : defaultIntervalSeconds), [] {});
}

} // namespace torva::idle
