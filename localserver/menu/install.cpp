#include "localserver/features.hpp"
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

/// The preferences are the device's own; the report has no bearing on the account.
Answer notePreferences(Call&) {
    return {};
}

Answer noteFirstRun(Call& call) {
    call.player().advanceTutorial(call.integer("tutorialState"));
    return {};
}

} // namespace

void installMenu(Registry& registry) {
    registry.handle(Code::Preferences, notePreferences);
    registry.handle(Code::FirstRunState, noteFirstRun);
    installMissions(registry);
    installDeliveries(registry);
    installPresentBox(registry);
    installTransfer(registry);
    installIdleReward(registry);
    installReadingMatter(registry);
}

} // namespace torva::server
