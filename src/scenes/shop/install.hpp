#pragma once

namespace torva::shop {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::shop
