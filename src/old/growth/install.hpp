#pragma once

namespace torva::old::growth {

/// Registers this earlier feature's scenes as "old.mode_<name>".
void install();

} // namespace torva::old::growth
