#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

namespace torva {

/// A character's portrait, statuses and skills over the blurred screen. A tap closes it.
void charaInfoStatus(const Record& chara);

/// The plate with a character's name, class icon and class name, 200 by 50 units around its origin.
Group newCharaNamePlate(Group parent, const Record& chara);

} // namespace torva
