#pragma once

#include "platform/node.hpp"

namespace torva::title {

/// Asks a new player for a name until the server accepts one, starts the tutorial, removes itself and calls back.
void openNameEntry(Group parent, Action onNamed);

} // namespace torva::title
