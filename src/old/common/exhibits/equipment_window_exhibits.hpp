#pragma once

/// The earlier bench's page of the equipment windows: the slot, equip, sell, evolution, result and mix windows on the
/// account's own pieces, until the equipment detail opens them.
namespace torva::old {

void addEquipmentWindowExhibits();

} // namespace torva::old
