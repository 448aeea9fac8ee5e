#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>

/// Who may enter what from the hub. `overview` is the hub's reply and `user` the user record.
namespace torva::quest {

/// Why the player is turned away; nothing when the way is open.
using Barred = std::optional<std::string>;

[[nodiscard]] Barred worldRaidGate(const Record& overview, const Record& user);
[[nodiscard]] Barred towerGate(const Record& overview, const Record& user);
[[nodiscard]] Barred arenaGate(const Record& user);

/// Only pieces that say that they are not hidden count against the cap.
[[nodiscard]] bool equipmentOverflows(const Record& user);

} // namespace torva::quest
