#pragma once

#include "base/record.hpp"

/// The small popups that say what a thing is. A tap on the background closes them; a thing without a master row opens
/// none.
namespace torva {

/// An item or a gem. A box gets a button that lists its contents.
void iconInfo(const Record& no);
/// A piece of equipment, or a booster when the record has a `level`.
void iconInfoEquip(const Record& record);
/// A booster, however little its record holds.
void iconInfoFairy(const Record& record);
/// A row of `equip_skill_master`.
void showUniqueSkill(const Record& skill);

} // namespace torva
