#pragma once

namespace torva::team {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::team
