#pragma once

namespace torva::old::home {

/// Registers this earlier feature's scenes as "old.mode_<name>".
void install();

} // namespace torva::old::home
