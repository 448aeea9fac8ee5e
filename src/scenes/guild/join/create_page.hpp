#pragma once

#include "scenes/guild/guild_scene.hpp"

namespace torva::guild {

/// The form that founds a guild; given a guild's record, the one that changes all its settings at once.
void guildCreateView(GuildScene& scene, const Record& guild = {});

} // namespace torva::guild
