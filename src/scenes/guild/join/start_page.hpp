#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// The page of a player without a guild: join one, or found one. The scene's view stays the one given.
void guildStartView(GuildScene& scene, View view);

} // namespace torva::guild
