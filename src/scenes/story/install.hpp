#pragma once

namespace torva::story {

/// Registers this feature's scenes and answers the upcalls that it serves.
void install();

} // namespace torva::story
