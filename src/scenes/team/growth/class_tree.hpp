#pragma once

#include "scenes/team/growth/protagonist_screen.hpp"

namespace torva::team {

/// Covers the protagonist's screen with the tree of classes, from the reply that the screen was built from. Leaving
/// it changes the protagonist to the chosen class and builds the screen again.
void openClassTree(const ProtagonistScreen& screen, const Record& data);

} // namespace torva::team
