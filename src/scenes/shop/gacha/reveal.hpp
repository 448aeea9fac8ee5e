#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"
#include "toolkit/preload.hpp"

namespace torva::shop::gacha {

void preloadRevealFrames(Preload mode);

/// Reveals the rows of a roll's `getItemDatas` one by one from that position, counted from 1, each until a tap.
/// `onEnd` runs once, after the last or at a skip.
void newGachaMovie(Owner owner, const Record& reply, int index = 1, Action onEnd = {});

} // namespace torva::shop::gacha
