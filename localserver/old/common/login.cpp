#include "localserver/account/login.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/login.hpp"

/// The earlier title's login and device report, and the earlier tutorial's saves.
namespace torva::server::old {
namespace {

using Code = protocol::old::login::Code;

/// A live account's number, which the titles' shared saved file may hold, leads to the device's earlier account.
Answer logIn(Call& call) {
    const DeviceLogIn logIn =
        logInDevice(call, true, [](Call& call) -> Player& { return makeEarlierAccount(call, {.tutorialState = 0}); });
    if (logIn.refusal) return *logIn.refusal;
    return {{"uid", logIn.player->uid()}, {"nonLoginHoutiMin", logIn.minutesAway}};
}

/// The earlier chain's last step, the home's at state 100, saves 110: that save ends the tutorial.
constexpr int lastTutorialStep = 110;
constexpr int tutorialFinished = 1000;

Answer saveEarlierTutorial(Call& call) {
    const int state = call.integer("tutorialState");
    const int before = call.player().tutorialState();
    call.player().advanceTutorial(state == lastTutorialStep ? tutorialFinished : state);
    // What the guided fights' results showed comes as their states are left behind.
    grantTutorialRewards(call, call.player(), before);
    return {{"tutorialState", call.player().tutorialState()}, {"getItemas", call.player().changedStacks()}};
}

Answer setPushPlayer(Call& call) {
    call.player().document().set("onesignalID", call.text("playerID"));
    return {};
}

} // namespace

void installLogin(Registry& registry) {
    registry.handle(Code::Login, logIn, {.anonymous = true});
    handleEarlier(registry, {
                                {Code::DeviceReport, acknowledge},
                                {Code::TutorialSave, saveEarlierTutorial}, // The earlier chain's own numbers.
                                {Code::PushPlayer, setPushPlayer},
                            });
    registry.onUserRecord([](Player& player, Record& reply) {
        if (player.earlier()) addEarlierUserRecord(player, reply);
    });
}

} // namespace torva::server::old
