#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::town {

/// Fits a gem into that slot, counted from 1, or takes one out. `onChanged` gets the piece as it has become.
void openGemWindow(Owner owner, const Record& equip, int slot, std::function<void(const Record&)> onChanged);

} // namespace torva::town
