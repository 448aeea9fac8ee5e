#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva {

/// The earlier form of a battle's result: files what it grants, and shows the drops and the growth of the player, up
/// to six members and their boosters in one panel. The parent's origin is the screen's.
void battleResultWindow(const Record& result, Group parent);

} // namespace torva
