#pragma once

#include "base/record.hpp"

namespace torva::team {

/// The window that tells who a character is, and plays its voice lines.
void charaProfile(const Record& chara);

} // namespace torva::team
