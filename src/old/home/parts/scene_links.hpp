#pragma once

#include "base/record.hpp"

#include <string>

/// Where the earlier home and title lead a player.
namespace torva::old::home {

/// The scene that a name opens from the earlier generation; one that no earlier scene answers yet leads to the earlier
/// bench where the build has one, so that the road stays inside the earlier generation. The opening is the live one's
/// name too.
[[nodiscard]] std::string earlierSceneFor(std::string_view name);

/// Switches there, with the post.
void leadTo(std::string_view name, const Record& post = {});

} // namespace torva::old::home
