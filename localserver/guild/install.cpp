/*
 * Hands one registry to the six guild installers in turn, so that each adds its own request
 * handlers and hooks.
 */
#include "localserver/features.hpp"
#include "localserver/guild/services.hpp"

namespace torva::server {

void installGuild(Registry& registry) {
    guild::installLobby(registry);
    guild::installMembership(registry);
    guild::installRaid(registry);
    guild::installGvg(registry);
    guild::installTraining(registry);
    guild::installProfile(registry);
}

} // namespace torva::server
