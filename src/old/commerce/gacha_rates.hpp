#pragma once

#include "platform/owner.hpp"

namespace torva::old::commerce {

/// The shares of a gacha's genres and rewards, as the server gives them; a reward's tap shows its detail.
void openGachaRates(Owner owner, int gachaNo);

} // namespace torva::old::commerce
