#pragma once

#include "platform/node.hpp"

/// The earlier title's tools that only sandbox builds show.
namespace torva::old::home {

/// The button at the bottom-right corner that chooses the server and starts the title again on it.
void addServerSwitch(Group parent);
/// A panel at the left edge with a button for each debug bench.
void addDebugMenu(Group parent);

} // namespace torva::old::home
