#pragma once

#include "platform/clock.hpp"

namespace torva {

/// Runs on the first frame of each new second of the device's clock, with the seconds that have passed since the last
/// run: more than one after a suspension, and one when the clock was set back. Countdowns thus keep step with each
/// other.
Timer everySecond(Owner owner, std::function<void(Timestamp passed)> tick);

} // namespace torva
