#pragma once

#include "platform/owner.hpp"

namespace torva::team {

enum class ItemViewTab { Item, EquipLimit, EquipNormal, EquipArmor, EquipSub };

/// The list of the player's items and equipment, where boxes are opened and pieces sold. `onClose` runs at its back
/// button.
void openItemView(ItemViewTab first = ItemViewTab::Item, Action onClose = {});

} // namespace torva::team
