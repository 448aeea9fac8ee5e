/*
 * Runs each feature's installer in turn on the one registry it is given, the earlier generation's
 * last.
 */
#include "localserver/features.hpp"

namespace torva::server {

void installFeatures(Registry& registry) {
    installAccount(registry);
    installHome(registry);
    installBattle(registry);
    installArena(registry);
    installTeam(registry);
    installQuest(registry);
    installSearch(registry);
    installGacha(registry);
    installShop(registry);
    installStory(registry);
    installMenu(registry);
    installGuild(registry);
    installTown(registry);
    installEarlierCommon(registry);
}

} // namespace torva::server
