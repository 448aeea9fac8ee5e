#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// The pickers through which a member's equipment, booster and avatar are changed. Each closes after a change that the
/// server has taken, and then calls `onChanged`.
namespace torva::team {

void openEquipFitting(Owner owner, const Record& member, int slot, Action onChanged);
void openBoosterFitting(Owner owner, const Record& member, Action onChanged);
void openAvatarFitting(Owner owner, const Record& member, Action onChanged);

} // namespace torva::team
