#pragma once

#include "core/request.hpp"

namespace torva::team {

/// The level tables, their items and the highest rank.
void requestUnitData(Owner owner, OnReply onReply);
/// What a character, a protagonist class or a booster needs in order to grow.
void requestUnitDetail(Owner owner, const Record& unit, OnReply onReply);

/// A success of either is written into the unit's record, and its `new_items` are filed.
void requestRankUp(Owner owner, const Record& chara, OnReply onReply);
void requestAwakening(Owner owner, const Record& chara, std::optional<int> costNo, OnReply onReply);

/// Writes each field of `changed` into the record that the screens hold.
void copyFieldsInto(Record unit, const Record& changed);

} // namespace torva::team
