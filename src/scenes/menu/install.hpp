#pragma once

namespace torva::menu {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::menu
