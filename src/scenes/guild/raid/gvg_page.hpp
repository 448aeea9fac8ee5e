#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// Asks for the raid against another guild, and shows how both stand and the way into its battle.
void gvgRaidView(GuildScene& scene);

} // namespace torva::guild
