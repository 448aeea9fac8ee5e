#pragma once

namespace torva::quest {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::quest
