#pragma once

#include "platform/owner.hpp"

namespace torva::town {

/// Asks how many to create at once, from 1 to 10. A tap beside it closes it without a choice. No control of the
/// workshop opens it at present.
void openQuantityPicker(Owner owner, std::function<void(int count)> onChosen);

} // namespace torva::town
