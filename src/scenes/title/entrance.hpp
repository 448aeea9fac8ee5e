#pragma once

#include "platform/node.hpp"

namespace torva::title {

/// Leads a player who has logged in to the scene where the game goes on, by way of whatever must come first: the name,
/// the downloads, the opening story, the offer to resume. It draws into `front`, over the covered title.
void enterGame(Group front);

} // namespace torva::title
