#pragma once

namespace torva::title {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::title
