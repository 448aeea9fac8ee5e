#pragma once

#include "platform/owner.hpp"

namespace torva {

/// Presents a character who has just joined, over the whole screen, for about ten seconds or until it is skipped. A
/// new reveal replaces a running one, whose callback then never runs.
void newGachaEffectSP(Owner owner, int charaNo, Action onEnd);

} // namespace torva
