#pragma once

namespace torva::debuglua {

/// Registers the developer scenes, in a sandbox build alone.
void install();

} // namespace torva::debuglua
