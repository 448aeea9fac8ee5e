#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// The page of a guild's members: the notice board, four tabs, and the ways to the raids, the shop and the buffs.
void guildHomeView(GuildScene& scene);

} // namespace torva::guild
