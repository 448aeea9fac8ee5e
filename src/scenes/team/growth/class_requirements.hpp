#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::team {

/// Shows what opening an upper class takes. Once the player has it all and confirms, `onConfirm` gets the window, which
/// stays until the caller removes it.
void openClassRequirements(const Record& upperClass, std::function<void(Group window)> onConfirm);

} // namespace torva::team
