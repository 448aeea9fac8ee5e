/*
 * Hands out, by reference, the `EquipmentWindowOpeners` that `perRun` keeps.
 */
#include "old/common/equipment_windows.hpp"

#include "platform/runtime.hpp"

namespace torva::old {

EquipmentWindowOpeners& equipmentWindowOpeners() {
    return perRun<EquipmentWindowOpeners>();
}

} // namespace torva::old
