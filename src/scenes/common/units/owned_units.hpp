#pragma once

#include "toolkit/icon.hpp"

/// Telling the entries of a list apart, and finding them again in `USER_DATA`.
namespace torva {

/// The `eid` of a piece, the `fid` of a booster, and otherwise the number.
[[nodiscard]] int unitId(const Record& unit);

/// The record that `USER_DATA` holds for that unit now; absent when the player has none.
[[nodiscard]] Record ownedUnit(IconKind kind, const Record& unit);

/// Whether a list draws it: neither sold nor given away, and no empty stack.
[[nodiscard]] bool showsInLists(const Record& unit);

/// The one character who may wear the piece; 0 when anyone may.
[[nodiscard]] int exclusiveWearer(const Record& equip);

} // namespace torva
