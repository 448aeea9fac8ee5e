#pragma once

#include "platform/display.hpp"

namespace torva::town {

/// Lays out the plots, and grows that many crops on them. Gives the crops in field order.
std::vector<Group> plantField(Group field, int crops);

/// Pulls up the crops and flies their yield to the farmhouse, with all input blocked. `onEnd` runs once it has
/// settled, also when no crop stood.
void playHarvest(Group field, const std::vector<Group>& crops, Node farmhouse, Action onEnd);

} // namespace torva::town
