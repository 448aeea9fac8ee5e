#pragma once

namespace torva::system_views {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::system_views
