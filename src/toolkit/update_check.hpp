#pragma once

#include "platform/owner.hpp"

namespace torva {

/// When the server's files are newer than those last seen, says so and returns to the logo.
void checkLoadFileTime(Owner owner);

} // namespace torva
