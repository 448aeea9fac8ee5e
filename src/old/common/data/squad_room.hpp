#pragma once

#include "base/record.hpp"

#include <optional>

/// Whether the first squad, which the main rounds and the tutorial's fights send out, stands as full as the units held
/// allow.
namespace torva::old {

/// The first slot of squad 1, in slot order, that stands empty while a unit held could stand in it: a unit of the
/// slot's row (types 1 to 3 the front slots 1 to 3, the others the back) that the squad does not hold. None once the
/// squad holds all that it can.
[[nodiscard]] std::optional<int> roomInFirstSquad(const Record& partners, const Record& teams);

/// The states in which the game leads a new player to fight: the tutorial's guided fights and, below the last guide's
/// level, the main rounds. A fight there with room in the squad leads to the squad first, and the squad back to it.
[[nodiscard]] bool guidedFightState();
/// A guided fight's state, with room in squad 1.
[[nodiscard]] bool squadLeadDue();

} // namespace torva::old
