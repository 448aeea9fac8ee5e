#pragma once

namespace torva::old::commerce {

/// Registers this earlier feature's scenes as "old.mode_<name>".
void install();

} // namespace torva::old::commerce
