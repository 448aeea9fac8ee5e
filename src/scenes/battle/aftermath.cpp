/*
 * Takes a finished battle from its report to the scene that follows. An accepted reply is kept in
 * reply_ and rewards_, which the later steps read, so readReply() has to fill both before a window
 * opens. Each window's callback starts the next step, and a step with nothing to show passes
 * straight on to leave(), which hands the route to follow().
 */
#include "scenes/battle/aftermath.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "scenes/battle/effects/stagecraft.hpp"
#include "scenes/battle/requests.hpp"
#include "scenes/battle/rules/battle.hpp"
#include "scenes/battle/view/battle_guide.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/common/results/result_window.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"

namespace torva::battle {
namespace {

constexpr int backText = 10025;
constexpr int maintenanceText = 600003;

} // namespace

void follow(Owner owner, const Route& route) {
    // Copies the route, since the story may end after the caller's object is gone: leave() passes
    // a temporary.
    const Action go = [route] { gm().setViewWhenFree(route.scene, route.post); };
    if (!makeScenario(owner, route.scenario, go)) go();
}

void Aftermath::report() {
    const std::optional<BattleRequest> request = resultRequest(battle_);
    if (!request) return leave();
    requestResult(
        owner_, battle_.setup().type, *request, [this](const Reply& reply) { readReply(reply); },
        [this] { offerResend(getTextData(maintenanceText)); });
}

void Aftermath::readReply(const Reply& reply) {
    if (reply.ok()) {
        reply_ = reply.data();
        rewards_ = readRewards(reply_);
        showResult();
    } else {
        offerResend(reply.errorText());
    }
    completeTutorialBattle();
}

void Aftermath::offerResend(std::string_view reason) {
    // Button 1 builds and sends the report anew; any other choice leaves without rewards.
    showAlert(owner_, reason, {"リトライ", getTextData(backText)},
              [this](int selected) { selected == 1 ? report() : leave(); });
}

void Aftermath::showResult() {
    if (!battle_.setup().info().showsResultWindow) return showRewards();
    // For a type with a result window, a lost battle skips the rewards too.
    if (!battle_.won()) return leave();
    makeResultWindow(owner_, reply_, [this] {
        fileGranted(reply_["level_up_chara"]);
        showRewards();
    });
}

void Aftermath::showRewards() {
    if (rewards_.rewards.empty()) return leave();
    const Record rewards = Record::list(rewards_.rewards);
    if (battle_.setup().info().showsResultWindow)
        makeRewardWindow(owner_, rewards, [this] { presentNewChara(); }, {.bonusList = Record::list(rewards_.bonuses)});
    else
        makeRewardWindow(owner_, rewards, [this] { leave(); }, {.damage_data = reply_["damage_data"]});
}

void Aftermath::presentNewChara() {
    touchOff(newDim(layers().now_front, 0.05).at(screen::center));
    if (!rewards_.newCharaNo) return leave();
    newGachaEffectSP(owner_, *rewards_.newCharaNo, [this] { leave(); });
}

void Aftermath::leave() {
    // Without an accepted reply, reply_ is still the empty record it began as, and the route is
    // worked out from that.
    follow(owner_, resultRoute(battle_.setup(), reply_));
}

} // namespace torva::battle
