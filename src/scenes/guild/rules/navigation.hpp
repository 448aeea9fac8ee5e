#pragma once

#include <string_view>

namespace torva::guild {

/// The pages of the guild's scene. The start page has no value of its own: it keeps the one that the scene came with.
enum class View { None, Home, GuildRaid, GvgRaid, Material, GuildBuff, GuildCreate, GuildJoin };

/// From a post's `currentView`.
[[nodiscard]] View viewNamed(std::string_view name);

enum class WayBack { HomeScene, GuildHome, GvgScreen, FirstPage };

[[nodiscard]] WayBack wayBack(View view, bool hasGuild);

} // namespace torva::guild
