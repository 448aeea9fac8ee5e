#pragma once

#include "platform/owner.hpp"

namespace torva::home {

/// Guides a new player from the home to the screen of their tutorial step, if it has one.
void showTutorialHook(Owner scene);

} // namespace torva::home
