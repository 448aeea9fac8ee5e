#pragma once

namespace torva::town {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::town
