#pragma once

#include "platform/node.hpp"
#include "platform/owner.hpp"

namespace torva::old::commerce {

/// The exchange of the currency B for units, built in the group; `onLeave` runs when the player leaves for the bag.
void openByteShopView(Owner owner, Group group, Action onLeave);

} // namespace torva::old::commerce
