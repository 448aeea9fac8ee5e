#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// The recommended guilds, the search by number, and the guilds applied to.
void guildJoinView(GuildScene& scene);

} // namespace torva::guild
