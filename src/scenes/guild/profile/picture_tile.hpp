#pragma once

#include "platform/node.hpp"
#include "scenes/guild/requests.hpp"

namespace torva::guild {

/// Shows the player's home character or icon. A press opens the picker of the characters and avatars owned.
Group newPictureTile(Group parent, PictureUse use, Action onChanged);

} // namespace torva::guild
