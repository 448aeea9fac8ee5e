#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// The page on which members donate to the guild's material levels. It needs the two tables that the screen of the
/// raid against another guild has stored.
void materialView(GuildScene& scene, const Record& levels);

} // namespace torva::guild
