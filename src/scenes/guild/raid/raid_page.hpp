#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// Asks for the guild raid, and shows its boss, its ranking and the way into its battle.
void guildRaidView(GuildScene& scene);

} // namespace torva::guild
