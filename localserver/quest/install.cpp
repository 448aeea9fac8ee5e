/*
 * Passes the one registry to the installers of the quest features, which add their handlers and
 * hooks to it.
 */
#include "localserver/features.hpp"
#include "localserver/quest/services.hpp"

namespace torva::server {

void installQuest(Registry& registry) {
    quest::installCampaign(registry);
    quest::installQuickClear(registry);
    quest::installTower(registry);
    quest::installEvents(registry);
    quest::installWorldRaid(registry);
    quest::installRuns(registry);
}

} // namespace torva::server
