#pragma once

#include "platform/owner.hpp"
#include "scenes/guild/rules/guild_state.hpp"

namespace torva::guild {

/// Asks for the guild's buffs and lists them; the master may raise them. The state must last as long as the owner.
void guildBuffWindow(Owner owner, GuildState& state);

} // namespace torva::guild
