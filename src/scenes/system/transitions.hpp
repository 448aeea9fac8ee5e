#pragma once

#include "core/system_upcalls.hpp"

namespace torva::system_views {

/// Plays the named effect in place of the plain fade. A name that is not known fades the camera without moving it.
void startTransition(const Transition& transition);

} // namespace torva::system_views
