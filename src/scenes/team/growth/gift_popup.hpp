#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::team {

/// Asks the server which item is the gift, and opens the popup that hands it over. `onGiven` runs after each gift.
void openGiftPopup(Owner owner, const Record& chara, Action onGiven);

} // namespace torva::team
