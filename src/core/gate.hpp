#pragma once

/// Whether the player may go on, by the app-master record.
namespace torva {

/// True when it has stopped the player with the maintenance or the new-version window. A developer's account gets a
/// banner instead, and passes.
bool maintenanceCheck();

/// Whether the store has a newer version than this one for this kind of device.
[[nodiscard]] bool checkVersion();

} // namespace torva
