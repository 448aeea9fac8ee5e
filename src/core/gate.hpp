#pragma once

#include "base/record.hpp"

/// Whether the player may go on, by the app-master record.
namespace torva {

/// True when it has stopped the player with the maintenance or the new-version window. A developer's account gets a
/// banner instead, and passes.
bool maintenanceCheck();

/// The app-master field for this kind of device: `deviceField("ver_")` is `ver_android` or `ver_ios`.
[[nodiscard]] Record deviceField(std::string_view prefix);

/// Whether the store has a newer version than this one for this kind of device.
[[nodiscard]] bool checkVersion();

} // namespace torva
