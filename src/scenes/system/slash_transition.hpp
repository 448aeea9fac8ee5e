#pragma once

#include "core/system_upcalls.hpp"

namespace torva::system_views {

/// A blade cuts the old scene in two, the halves fly apart, and the new scene zooms in out of a white flash.
void startSlash(Group pieces, const Transition& transition);

} // namespace torva::system_views
