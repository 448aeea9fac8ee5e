#pragma once

#include "core/upcalls.hpp"

namespace torva {

/// The windows that the title and the prologue open. Filled by scenes/menu.
struct AccountWindows {
    /// Takes over an account by its transfer code.
    Upcall<void()> newInheritingDoneWindow;
    /// The recommended settings of a first run, which lead on to the story and the home.
    Upcall<void()> makeOptionSceneTuto;
};

} // namespace torva
