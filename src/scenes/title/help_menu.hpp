#pragma once

#include "platform/node.hpp"

namespace torva::title {

/// The button in the title's corner, with its menu of repairs and account actions.
void addHelpButton(Group parent);

/// Reads the identity files again by way of a fresh title.
void restartTitle();

} // namespace torva::title
