#pragma once

#include "toolkit/movieclip.hpp"

namespace torva::battle {

/// Plays "WIN" or "LOSE" over the dimmed screen, on `now_front`. The caller may move the animation, in screen units.
Anim battleResultEffect(bool won, Action onEnd = {});

} // namespace torva::battle
