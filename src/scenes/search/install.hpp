#pragma once

namespace torva::search {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::search
