#pragma once

namespace torva::home {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::home
