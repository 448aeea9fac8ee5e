#pragma once

namespace torva::guild {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::guild
