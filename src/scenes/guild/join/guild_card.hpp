#pragma once

#include "core/reply.hpp"
#include "platform/node.hpp"

namespace torva::guild {

struct GuildCardOptions {
    Record styles;
    bool comment = false; ///< Shows the guild's comment too, and takes no presses.
    Action onPress;
};
/// One row of a list of guilds, 400 by 70 units. The list's reply holds the member limit.
Group showGuildInfo(Group parent, const Record& guild, const Record& listReply, const GuildCardOptions& options);

struct GuildDetailOptions {
    Record styles;
    bool leftRecently = false;
    bool applied = false;
    /// Gets the reply once joining, applying or withdrawing has succeeded.
    OnReply onDone;
};
/// The window that shows a guild in full, with the button that joins it, applies to it or withdraws the application.
void guildCreateInfo(Owner owner, const Record& guild, GuildDetailOptions options);

} // namespace torva::guild
