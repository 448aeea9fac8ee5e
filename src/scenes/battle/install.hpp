#pragma once

namespace torva::battle {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::battle
